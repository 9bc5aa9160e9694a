/*
 * Loads the SDL2_mixer shared library on the first call to get() and fills a table of function
 * pointers from it. The outcome, good or bad, is kept in one static, so later calls hand back the
 * same table or the same error, and a failed load is not tried again.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

struct Loaded {
  MixerLibrary library;
  std::string error;  // empty once loaded
};

template <typename Function>
bool resolve(void* handle, const char* name, Function& into, std::string& error) {
  into = reinterpret_cast<Function>(dlsym(handle, name));
  // Keeps only the first failure: with two functions missing, error names the one looked up first.
  if (into == nullptr && error.empty()) error = std::string(MixerLibrary::kFileName) + " has no " + name;
  return into != nullptr;
}

Loaded load() {
  Loaded loaded;
  // Never closed: the mixer's threads and exit handlers may outlive any one device.
  void* handle = dlopen(MixerLibrary::kFileName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    loaded.error = std::string("cannot load ") + MixerLibrary::kFileName + ": " +
                   (why != nullptr ? why : "unknown reason");
    return loaded;
  }
  // The lookups go on even after one fails; get() judges by error alone, so a table with a gap is
  // never given out.
  MixerLibrary& mix = loaded.library;
  std::string& error = loaded.error;
  resolve(handle, "Mix_OpenAudio", mix.open_audio, error);
  resolve(handle, "Mix_CloseAudio", mix.close_audio, error);
  resolve(handle, "Mix_AllocateChannels", mix.allocate_channels, error);
  resolve(handle, "Mix_LoadWAV_RW", mix.load_wav, error);
  resolve(handle, "Mix_FreeChunk", mix.free_chunk, error);
  resolve(handle, "Mix_PlayChannelTimed", mix.play_channel, error);
  resolve(handle, "Mix_HaltChannel", mix.halt_channel, error);
  resolve(handle, "Mix_Volume", mix.volume, error);
  resolve(handle, "Mix_Playing", mix.playing, error);
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
  static const Loaded loaded = load();
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace engine

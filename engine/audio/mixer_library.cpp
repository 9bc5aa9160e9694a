/*
 * Opens the mixer library with dlopen and fills a table of function pointers, one lookup per
 * function the engine calls. The table is handed out only when it is complete, so callers need not
 * test single pointers. Both success and failure are kept for the life of the process.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include <string>

namespace engine {

namespace {

// The first function the library lacks is the one named.
template <typename Function>
void resolve(void* handle, const char* name, Function& into, const char*& missing) {
  into = reinterpret_cast<Function>(dlsym(handle, name));
  if (into == nullptr && missing == nullptr) missing = name;
}

Result<MixerLibrary> load() {
  // Never closed: the mixer's threads and exit handlers may outlive any one device.
  void* handle = dlopen(MixerLibrary::kFileName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror clears its message when read, so it is called once and the result held; it may also
    // be null.
    const char* why = dlerror();
    return failure(std::string("cannot load ") + MixerLibrary::kFileName + ": " +
                   (why != nullptr ? why : "unknown reason"));
  }
  MixerLibrary mix;
  const char* missing = nullptr;
  resolve(handle, "Mix_OpenAudio", mix.open_audio, missing);
  resolve(handle, "Mix_CloseAudio", mix.close_audio, missing);
  resolve(handle, "Mix_AllocateChannels", mix.allocate_channels, missing);
  resolve(handle, "Mix_LoadWAV_RW", mix.load_wav, missing);
  resolve(handle, "Mix_FreeChunk", mix.free_chunk, missing);
  resolve(handle, "Mix_PlayChannelTimed", mix.play_channel, missing);
  resolve(handle, "Mix_HaltChannel", mix.halt_channel, missing);
  resolve(handle, "Mix_Volume", mix.volume, missing);
  resolve(handle, "Mix_Playing", mix.playing, missing);
  if (missing != nullptr) return failure(std::string(MixerLibrary::kFileName) + " has no " + missing);
  return mix;
}

}  // namespace

Result<const MixerLibrary*> MixerLibrary::get() {
  // The static is initialised once even if threads race here. A failure is remembered too, so
  // later calls return the same reason without another attempt, and the returned pointer stays
  // valid because it points into this object.
  static const Result<MixerLibrary> loaded = load();
  if (!loaded) return failure(loaded.error());
  return &*loaded;
}

}  // namespace engine

#include "engine/audio/mixer_audio_device.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

namespace {
int to_mixer(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(Log& log, std::filesystem::path sounds_dir,
                                                         std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Small buffers: a tap's sound should follow the tap at once.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(log, std::move(sounds_dir)));
}

MixerAudioDevice::MixerAudioDevice(Log& log, std::filesystem::path sounds_dir)
    : log_(log), sounds_dir_(std::move(sounds_dir)) {
  Mix_AllocateChannels(0);
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::open_output() {
  auto free = std::find(open_.begin(), open_.end(), false);
  const int id = static_cast<int>(free - open_.begin());
  if (free == open_.end()) {
    open_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(open_.size()));
  } else {
    *free = true;
  }
  Mix_HaltChannel(id);
  Mix_Volume(id, MIX_MAX_VOLUME);
  return id;
}

void MixerAudioDevice::close_output(int id) {
  if (!valid(id)) return;
  Mix_HaltChannel(id);
  open_[id] = false;
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& clip) {
  if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second.get();
  const std::filesystem::path file = sounds_dir_ / (clip + ".wav");
  std::unique_ptr<Mix_Chunk, ChunkDeleter> loaded(Mix_LoadWAV(file.c_str()));
  if (!loaded) log_.error("sound '" + clip + "': " + file.string() + ": " + Mix_GetError());
  return (chunks_[clip] = std::move(loaded)).get();
}

void MixerAudioDevice::play(int id, const std::string& clip, float volume, bool loop) {
  if (!valid(id)) return;
  Mix_HaltChannel(id);
  if (clip.empty()) return;
  Mix_Chunk* sound = chunk(clip);
  if (sound == nullptr) return;
  Mix_Volume(id, to_mixer(volume));
  if (Mix_PlayChannel(id, sound, loop ? -1 : 0) < 0)
    log_.warn("sound '" + clip + "': cannot play: " + std::string(Mix_GetError()));
}

void MixerAudioDevice::stop(int id) {
  if (valid(id)) Mix_HaltChannel(id);
}

void MixerAudioDevice::set_volume(int id, float volume) {
  if (valid(id)) Mix_Volume(id, to_mixer(volume));
}

bool MixerAudioDevice::playing(int id) const { return valid(id) && Mix_Playing(id) != 0; }

int MixerAudioDevice::mixer_volume(int id) const { return valid(id) ? Mix_Volume(id, -1) : 0; }

}  // namespace engine

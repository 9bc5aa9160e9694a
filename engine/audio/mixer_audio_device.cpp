/*
 * Plays sounds through a mixer library resolved at run time. A device exists only once the
 * library, SDL audio and the mixer have all opened, and its destructor undoes the last two. Output
 * ids double as channel numbers, so calls on an output check the id against open_ before touching
 * its channel.
 */
#include "engine/audio/mixer_audio_device.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine {

namespace {
// Clamps first, so out-of-range volumes stay playable: 0.5 gives 64 of 128, and 1.7 gives 128.
int to_mixer(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

Result<std::unique_ptr<MixerAudioDevice>> MixerAudioDevice::open(Log& log, std::filesystem::path sounds_dir) {
  const Result<const MixerLibrary*> mix = MixerLibrary::get();
  if (!mix) return failure(mix.error());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failure(std::string(SDL_GetError()));
  // Small buffers: a tap's sound should follow the tap at once.
  if ((*mix)->open_audio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is copied before SDL shuts down, since that could change the stored error.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure(std::move(why));
  }
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(**mix, log, std::move(sounds_dir)));
}

MixerAudioDevice::MixerAudioDevice(const MixerLibrary& mix, Log& log, std::filesystem::path sounds_dir)
    : mix_(mix), log_(log), sounds_dir_(std::move(sounds_dir)) {
  // Drops the mixer's default channels, so that the channel count follows the size of open_.
  mix_.allocate_channels(0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Channels stop before their chunks are freed, and the chunks are freed while the mixer is still
  // open.
  mix_.halt_channel(-1);
  chunks_.clear();
  mix_.close_audio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::open_output() {
  // The lowest closed id is reused before the list grows: with 0 and 2 open and 1 closed, the next
  // id is 1.
  auto free = std::find(open_.begin(), open_.end(), false);
  const int id = static_cast<int>(free - open_.begin());
  if (free == open_.end()) {
    open_.push_back(true);
    mix_.allocate_channels(static_cast<int>(open_.size()));
  } else {
    *free = true;
  }
  mix_.halt_channel(id);
  mix_.volume(id, MIX_MAX_VOLUME);
  return id;
}

void MixerAudioDevice::close_output(int id) {
  // The check also keeps -1 from reaching the mixer, where it would halt all channels.
  if (!valid(id)) return;
  mix_.halt_channel(id);
  open_[id] = false;
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& clip) {
  if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second.get();
  const std::filesystem::path file = sounds_dir_ / (clip + ".wav");
  // The 1 hands the opened stream to the mixer, which closes it even if loading fails.
  ChunkPtr loaded(mix_.load_wav(SDL_RWFromFile(file.c_str(), "rb"), 1), ChunkDeleter{mix_.free_chunk});
  if (!loaded) log_.error("sound '" + clip + "': " + file.string() + ": " + SDL_GetError());
  return (chunks_[clip] = std::move(loaded)).get();
}

void MixerAudioDevice::play(int id, const std::string& clip, float volume, bool loop) {
  if (!valid(id)) return;
  // Halting comes first, so an empty or unloadable clip leaves the output silent.
  mix_.halt_channel(id);
  if (clip.empty()) return;
  Mix_Chunk* sound = chunk(clip);
  if (sound == nullptr) return;
  mix_.volume(id, to_mixer(volume));
  if (mix_.play_channel(id, sound, loop ? -1 : 0, -1) < 0)
    log_.warn("sound '" + clip + "': cannot play: " + std::string(SDL_GetError()));
}

void MixerAudioDevice::stop(int id) {
  if (valid(id)) mix_.halt_channel(id);
}

void MixerAudioDevice::set_volume(int id, float volume) {
  if (valid(id)) mix_.volume(id, to_mixer(volume));
}

bool MixerAudioDevice::playing(int id) const { return valid(id) && mix_.playing(id) != 0; }

// A volume of -1 asks the mixer for the current value without changing it.
int MixerAudioDevice::mixer_volume(int id) const { return valid(id) ? mix_.volume(id, -1) : 0; }

}  // namespace engine

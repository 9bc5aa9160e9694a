#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/mixer_library.h"
#include "engine/core/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/result.h"

namespace engine {

// Audio outputs on SDL2_mixer: each output owns one mixer channel, so playing
// from the start cuts off only what that output played, and a volume change
// reaches the sound already playing. Sounds (assets/sounds/NAME.wav) are
// decoded once and kept.
class MixerAudioDevice final : public AudioDevice {
 public:
  // Fails with the reason when no audio device opens.
  static Result<std::unique_ptr<MixerAudioDevice>> open(Log& log, std::filesystem::path sounds_dir);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  int open_output() override;
  void close_output(int id) override;
  void play(int id, const std::string& clip, float volume, bool loop) override;
  void stop(int id) override;
  void set_volume(int id, float volume) override;

  // What the mixer is doing on an output's channel, for tests.
  bool playing(int id) const;
  int mixer_volume(int id) const;  // 0..MIX_MAX_VOLUME

 private:
  struct ChunkDeleter {
    decltype(&Mix_FreeChunk) free = nullptr;
    void operator()(Mix_Chunk* chunk) const { free(chunk); }
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  MixerAudioDevice(const MixerLibrary& mix, Log& log, std::filesystem::path sounds_dir);
  Mix_Chunk* chunk(const std::string& clip);
  bool valid(int id) const { return id >= 0 && static_cast<std::size_t>(id) < open_.size() && open_[id]; }

  const MixerLibrary& mix_;
  Log& log_;
  std::filesystem::path sounds_dir_;
  std::unordered_map<std::string, ChunkPtr> chunks_;  // null: cannot load
  std::vector<bool> open_;  // by output id, which is also its channel
};

}  // namespace engine

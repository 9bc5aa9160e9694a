#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/clip_lengths.h"
#include "engine/core/audio_device.h"
#include "engine/core/log.h"

namespace engine {

// Plays nothing but keeps time as a mixer would, so headless runs and tests
// can see what each output plays, how loud, and how far along it is.
class SilentAudioDevice final : public AudioDevice {
 public:
  struct Output {
    bool open = false;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    double position = 0;  // seconds into the clip
    double length = 0;    // of the clip, from its file
    int plays = 0;        // times play() started a clip on this output
  };

  SilentAudioDevice(Log& log, std::filesystem::path sounds_dir) : lengths_(log, std::move(sounds_dir)) {}

  int open_output() override;
  void close_output(int id) override;
  void play(int id, const std::string& clip, float volume, bool loop) override;
  void stop(int id) override;
  void set_volume(int id, float volume) override;
  void advance(double seconds) override;

  // The state of an output; a closed default for an unknown id.
  const Output& output(int id) const;
  std::size_t playing_count() const;

 private:
  Output* find(int id);

  ClipLengths lengths_;
  std::vector<Output> outputs_;
};

}  // namespace engine

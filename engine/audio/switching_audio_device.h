#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio_device.h"

namespace engine {

// An audio device whose backend can be replaced while the game runs, so the
// window can draw its first frame before the sound system has been found
// (finding it takes ~100 ms on some machines). What the game set on each
// output carries over; a looping clip (the music) starts again on the new
// backend, a short effect already under way does not.
class SwitchingAudioDevice final : public AudioDevice {
 public:
  explicit SwitchingAudioDevice(std::unique_ptr<AudioDevice> first);

  void switch_to(std::unique_ptr<AudioDevice> backend);
  AudioDevice& backend() { return *backend_; }

  int open_output() override;
  void close_output(int id) override;
  void play(int id, const std::string& clip, float volume, bool loop) override;
  void stop(int id) override;
  void set_volume(int id, float volume) override;
  void advance(double seconds) override { backend_->advance(seconds); }

 private:
  struct Output {
    bool open = false;
    int backend_id = -1;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playing = false;
  };
  Output* find(int id);

  std::unique_ptr<AudioDevice> backend_;
  std::vector<Output> outputs_;  // by our id
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Where audio outputs play. The window uses a mixer; headless runs and tests
// use a silent device that still keeps track of what plays.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int open_output() = 0;
  virtual void close_output(int id) = 0;
  // Starts the clip from its beginning, cutting off whatever the output played.
  virtual void play(int id, const std::string& clip, float volume, bool loop) = 0;
  virtual void stop(int id) = 0;
  virtual void set_volume(int id, float volume) = 0;
  // Called once per game frame with its duration, so silent devices can keep time.
  virtual void advance(double seconds) { (void)seconds; }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"

namespace engine {

// One launch of the game on a data folder: the store and its file, and the
// engine running the content. Both front ends drive it one frame at a time;
// a relaunch is a new Session on the same folder.
class Session final {
 public:
  struct Options {
    std::filesystem::path data_dir;
    std::uint32_t seed = 1;
    // How far the machine's clock is from the real one (scripts move it; a
    // relaunch keeps it, as a machine's clock stays set).
    double clock_offset_seconds = 0;
    AudioDevice* audio = nullptr;
    // Run by the front end's owner once the engine exists and before the
    // first scene loads: connect the advertising SDK, game services, ...
    std::function<void(Engine&)> connect;
    // Work between frames (advertising events reaching the main thread).
    std::vector<std::function<void(double frame_seconds)>> between_frames;
  };

  Session(Log& log, const Content& content, Options options);
  ~Session();  // flushes and tears down, as quitting does
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  PreferenceStore& prefs() { return store_; }
  PrefsDatabase& database() { return database_; }

  // Loads the first scene: every start-up step runs, no frame yet.
  void start();
  // One game frame, then the work between frames and the store's frame boundary.
  void step_frame();
  void flush();
  bool quit_requested() const { return engine_->platform().quit_requested(); }

 private:
  Log& log_;
  Options options_;
  PreferenceStore store_;
  PrefsDatabase database_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine

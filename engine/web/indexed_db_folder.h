#pragma once

#include <string>

namespace engine {

// The data folder in the browser: a folder of the page's memory file system,
// copied from the site's IndexedDB before the game starts and written back to
// it after every commit of the save and when the page is hidden or closed.
// One write runs at a time; a write asked for meanwhile follows it, so the
// last commit always reaches the disk.
class IndexedDbFolder final {
 public:
  // Mounts `folder` and reads it back from IndexedDB; calls `ready` (a C
  // function the page's module exports, by name) once it holds the save.
  // Also takes the one-game lock: a second tab gets a message instead.
  static void mount(const std::string& folder, const char* ready_function);
  // Starts writing the folder back (returns at once).
  static void write_back();
  // Writes the folder back, then reloads the page (a restart of the game).
  static void write_back_then_reload();
  // Writes done since the page opened (tests wait on it).
  static int writes_done();
};

}  // namespace engine

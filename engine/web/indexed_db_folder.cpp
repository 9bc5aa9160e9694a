#include "engine/web/indexed_db_folder.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(void, mount_and_read, (const char* folder_text, const char* ready_text), {
  const folder = UTF8ToString(folder_text);
  const ready = UTF8ToString(ready_text);
  const state = Module.gymtapSaveFolder = {folder: folder, writing: false, again: false, writes: 0};
  const start = () => {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, (error) => {
      if (error) {
        // Writing back now would store this empty folder over the save the
        // storage still holds: the game plays, but keeps nothing there.
        state.unreadable = true;
        console.error("GymTap: the saved game could not be read from the browser's storage", error);
        if (Module.onSaveError) Module.onSaveError("read");
      }
      Module["_" + ready]();
    });
  };
  // One game per browser: two tabs would each write back their own copy over
  // the other's. A second tab waits, says why, and starts once the first is
  // gone (a reload's old page lets go a moment after the new one asks).
  if (navigator.locks && navigator.locks.request) {
    let granted = false;
    const waiting = setTimeout(() => { if (!granted && Module.onSecondTab) Module.onSecondTab(); }, 3000);
    navigator.locks.request("gymtap-save", (lock) => {
      granted = true;
      clearTimeout(waiting);
      start();
      return new Promise(() => {});  // held while the page lives
    });
  } else {
    start();
  }
});

EM_JS(void, start_write_back, (), {
  const state = Module.gymtapSaveFolder;
  if (!state || state.unreadable) return;
  if (state.writing) {
    state.again = true;
    return;
  }
  const write = () => {
    state.writing = true;
    state.again = false;
    FS.syncfs(false, (error) => {
      state.writing = false;
      state.writes++;
      if (error) {
        console.error("GymTap: the saved game could not be written to the browser's storage", error);
        if (Module.onSaveError) Module.onSaveError("write");
      }
      if (state.again) write();
      else if (state.reloadAfter && !error) location.reload();
    });
  };
  write();
});

EM_JS(void, reload_after_write_back, (), {
  if (Module.gymtapSaveFolder) Module.gymtapSaveFolder.reloadAfter = true;
});

EM_JS(int, count_writes, (), {
  const state = Module.gymtapSaveFolder;
  return state ? state.writes : 0;
});

}  // namespace

void IndexedDbFolder::mount(const std::string& folder, const char* ready_function) {
  mount_and_read(folder.c_str(), ready_function);
}

void IndexedDbFolder::write_back() { start_write_back(); }

void IndexedDbFolder::write_back_then_reload() {
  reload_after_write_back();
  start_write_back();
}

int IndexedDbFolder::writes_done() { return count_writes(); }

}  // namespace engine

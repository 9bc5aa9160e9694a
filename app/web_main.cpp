// GymTap in the browser: the page's program. main() only reads the saved game
// back from the browser's storage; the game starts when it is there, and then
// lives between the browser's animation frames, owned by one object on the heap.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/modes.h"
#include "app/session_factory.h"
#include "engine/audio/open_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/audio/switching_audio_device.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_import_check.h"
#include "engine/web/browser_front_end.h"
#include "engine/web/indexed_db_folder.h"
#include "game/game_behaviours.h"

namespace app {

namespace {

// Where the page's files are: the site preloads the assets and fonts there.
constexpr const char* kDataFolder = "/data";
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kFontFolder = "/fonts";

class WebGame final : public engine::WindowHost {
 public:
  WebGame()
      : content_(kAssetsFolder, registry()),
        settings_(load_run_settings(kAssetsFolder, kDataFolder, log_)),
        audio_(std::make_unique<engine::SilentAudioDevice>(log_, std::filesystem::path(kAssetsFolder) / "sounds")),
        front_end_(log_, browser_options()) {}

  bool open() {
    if (!front_end_.open()) return false;
    launch();
    front_end_.start(*this);
    return true;
  }

  engine::Engine& engine() override { return launched_.session->engine(); }
  void step_frame() override {
    if (stopped_) return;
    launched_.session->step_frame();
    if (launched_.session->quit_requested()) restart();
  }
  void flush() override {
    if (!stopped_) launched_.session->flush();
  }
  bool quit_requested() override { return false; }
  bool stopped() const { return stopped_; }
  engine::OverlayLayer* overlays() override { return &launched_.services->overlays(); }

  // The same JSON as --export, of what is saved (the game flushed first).
  std::string export_save() {
    flush();
    return engine::export_save_file(launched_.session->prefs());
  }

  // Checked as --import checks a file. The game stops first and never
  // writes again, so nothing it holds can write over the import; the page
  // then starts afresh on it, once it is stored.
  engine::Status import_save(const std::string& text) {
    if (stopped_) return engine::failure("the game is restarting");
    if (text.size() > engine::ImportLimits::kFileBytes)
      return engine::failure("the file is " + std::to_string(text.size()) + " bytes long (at most " +
                             std::to_string(engine::ImportLimits::kFileBytes) + "); the saved game is unchanged");
    const engine::Result<engine::PrefRows> rows = engine::check_import_file(text);
    if (!rows) return engine::failure(rows.error() + "; the saved game is unchanged");
    flush();
    engine::PrefsDatabase database(kDataFolder, log_);
    if (!database.is_open()) return engine::failure("cannot write the saved game; it is unchanged");
    if (engine::Status replaced = database.replace_all(*rows); !replaced)
      return engine::failure(replaced.error() + "; the saved game is unchanged");
    restart();
    return {};
  }

  // The page has nothing to quit to: the back key on the home screen starts the game afresh.
  void restart() {
    flush();
    stopped_ = true;
    front_end_.stop();
    engine::IndexedDbFolder::write_back_then_reload();
  }

 private:
  engine::BehaviourRegistry& registry() {
    game::register_game_behaviours(registry_);
    return registry_;
  }

  engine::BrowserOptions browser_options() {
    engine::BrowserOptions options;
    options.renderer.pictures_dir = std::filesystem::path(kAssetsFolder) / "pictures";
    options.renderer.font_dirs = {kFontFolder};
    // The browser lets sound play once the player has touched the page; SDL
    // resumes its audio on that first touch.
    options.after_first_frame = [this] {
      audio_.switch_to(engine::open_audio_device(log_, std::filesystem::path(kAssetsFolder) / "sounds", true));
    };
    options.after_steps = [this] { write_back_commits(); };
    return options;
  }

  void launch() {
    const LaunchContext context{options_, log_, content_.get(), kDataFolder, kAssetsFolder, settings_};
    launched_ = launch_session(context, false, &audio_);
  }

  // Every commit of the save goes on to the browser's storage at once.
  void write_back_commits() {
    if (stopped_) return;
    const std::uint64_t commits = launched_.session->database().commits();
    if (commits == commits_seen_) return;
    commits_seen_ = commits;
    engine::IndexedDbFolder::write_back();
  }

  engine::Log log_;
  CommandLine options_;
  engine::BehaviourRegistry registry_;
  ContentLoading content_;
  engine::Settings settings_;
  engine::SwitchingAudioDevice audio_;
  engine::BrowserFrontEnd front_end_;
  Launched launched_;
  std::uint64_t commits_seen_ = 0;
  bool stopped_ = false;  // restarting: the page reloads once the save is stored
};

WebGame* game = nullptr;  // lives as long as the page

EM_JS(void, report_game_error, (const char* text), {
  if (Module.onGameError) Module.onGameError(UTF8ToString(text));
});

}  // namespace

}  // namespace app

extern "C" {

// Called by the page once the saved game is back from the browser's storage.
EMSCRIPTEN_KEEPALIVE void gymtap_web_start() {
  try {
    auto made = std::make_unique<app::WebGame>();
    if (!made->open()) return;
    app::game = made.release();
  } catch (const std::exception& e) {
    app::report_game_error(e.what());
  }
}

// The page's save buttons and window.gymtap. The returned text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gymtap_export_save() {
  static std::string text;
  text = app::game != nullptr && !app::game->stopped() ? app::game->export_save() : "";
  return text.c_str();
}

// The page's side: the error text, or "" when the save was replaced.
EMSCRIPTEN_KEEPALIVE const char* gymtap_import_save(const char* json) {
  static std::string error;
  if (app::game == nullptr) {
    error = "the game has not started yet";
  } else {
    const engine::Status imported = app::game->import_save(json);
    error = imported ? "" : imported.error();
  }
  return error.c_str();
}

// The page is being hidden or closed: what the game holds goes to the storage now.
EMSCRIPTEN_KEEPALIVE void gymtap_page_hidden() {
  if (app::game == nullptr) return;
  app::game->flush();
  engine::IndexedDbFolder::write_back();
}

EMSCRIPTEN_KEEPALIVE int gymtap_save_writes() { return engine::IndexedDbFolder::writes_done(); }

}

int main() {
  setenv("GYMTAP_FONT_DIR", app::kFontFolder, 1);
  engine::IndexedDbFolder::mount(app::kDataFolder, "gymtap_web_start");
  return 0;  // the page keeps running; the game starts when the save has been read
}

/*
 * Tests the include checker at three scales: single include lines passed in as text, a small
 * source tree written to disk, and a tree of empty folders set against the rule tables. The first
 * creates no files; the other two build a scratch tree under the temporary folder, run the check,
 * delete the tree and only then look at the findings. Messages are compared as whole strings, so
 * the wording of a rule is fixed here as well as the verdict.
 */
#include "tests/layout/include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// The path is only a string handed to check_includes with the text: no such file is created, so a
// row can name a folder the tables don't know, such as engine/sound.
struct IncludeCase {
  const char* file;
  const char* line;
  const char* rule;  // "" when the include is allowed
};

TEST(IncludeRules, EachIncludeIsJudgedByTheLayerOfItsFile) {
  const IncludeCase cases[] = {
      {"engine/core/engine.cpp", "#include \"engine/core/log.h\"", ""},
      {"engine/data/loader.cpp", "#include \"game/state/pref_keys.h\"", "the engine never includes the game"},
      {"engine/data/loader.cpp", "#  include <game/state/pref_keys.h>", "the engine never includes the game"},
      {"game/gym/ui_manager.cpp", "#include \"engine/render/renderer.h\"", "the game never includes the drawing"},
      {"game/home/home.cpp", "#include \"engine/window/window_loop.h\"", "the game never includes the window front end"},
      {"game/audio/sound.cpp", "#include \"engine/audio/mixer.h\"", "the game never includes the audio outputs"},
      {"game/state/keys.cpp", "#include \"engine/headless/script.h\"", "the game never includes the script runner"},
      {"game/stations/station.cpp", "#include \"engine/prefs/preference_store.h\"", ""},
      {"game/home/home.cpp", "#include \"engine/web/browser_front_end.h\"", "the game never includes the browser front end"},
      // The engine's floors: only down, never sideways.
      {"engine/prefs/pref_rows.cpp", "#include \"engine/core/log.h\"", ""},
      {"engine/runtime/session.cpp", "#include \"engine/prefs/preference_store.h\"", ""},
      {"engine/render/overlays/banner_overlay_view.h", "#include \"engine/ads/ad_overlays.h\"", ""},
      {"engine/render/overlay_stack.h", "#include \"overlay_layer.h\"", ""},
      {"engine/render/overlays/video_overlay_view.h", "#include \"engine/render/overlay_painter.h\"", ""},
      {"engine/render/overlays/video_overlay_view.cpp", "#include \"overlay_style.h\"", ""},
      {"engine/window/focus_mark.cpp", "#include \"engine/render/overlays/overlay_style.h\"", ""},
      // The overlays build on the drawing; the drawing never reaches up into them.
      {"engine/render/offscreen_canvas.h", "#include \"engine/render/overlays/platform_overlays.h\"",
       "engine/render/ sits below engine/render/overlays/: it never includes it"},
      {"engine/headless/script_runner.cpp", "#include \"engine/runtime/session.h\"", ""},
      {"engine/web/browser_front_end.h", "#include \"engine/window/window_front_end.h\"", ""},
      {"engine/prefs/pref_rows.cpp", "#include \"engine/render/renderer.h\"",
       "engine/prefs/ sits below engine/render/: it never includes it"},
      {"engine/core/scene_object.h", "#include <engine/data/json_reader.h>",
       "engine/core/ sits below engine/data/: it never includes it"},
      {"engine/window/frame_stepper.cpp", "#include \"engine/web/browser_front_end.h\"",
       "engine/window/ sits below engine/web/: it never includes it"},
      {"engine/config/settings.cpp", "#include \"engine/prefs/pref_key.h\"",
       "engine/config/ and engine/prefs/ are side by side on one floor: neither includes the other"},
      {"engine/window/frame_stepper.cpp", "#include \"engine/headless/script.h\"",
       "engine/window/ and engine/headless/ are side by side on one floor: neither includes the other"},
      {"engine/sound/mixer.cpp", "#include \"engine/core/log.h\"",
       "engine/sound/ has no place in the engine's floors (add it to the table)"},
      {"engine/core/log.cpp", "#include \"engine/sound/mixer.h\"",
       "engine/sound/ has no place in the engine's floors (add it to the table)"},
      {"engine/engine.cpp", "#include \"engine/core/log.h\"",
       "the files directly in engine/ have no floor: put them in a folder of the table"},
      // The one-way stack.
      {"game/stations/station.cpp", "#include \"game/state/pref_keys.h\"", ""},
      {"game/stations/station.cpp", "#include \"game/audio/sound_manager.h\"", ""},
      {"game/stations/station.cpp", "#include \"game/stations/station.h\"", ""},
      {"game/stations/station.cpp", "#include \"game/gym/ui_manager.h\"",
       "game/stations/ may include only game/state/ and game/audio/"},
      {"game/gym/ui_manager.cpp", "#include \"game/shop/boost_timers.h\"",
       "game/gym/ may include only game/state/, game/audio/ and game/stations/"},
      {"game/shop/bg_selected.cpp", "#include \"game/gym/ui_manager.h\"", ""},
      {"game/shop/bg_selected.cpp", "#include \"game/home/home_manager.h\"",
       "game/shop/ may include only game/state/, game/audio/, game/stations/ and game/gym/"},
      {"game/state/money.cpp", "#include \"game/audio/sound_manager.h\"", "game/state/ may include nothing else of the game"},
      {"game/audio/sound.cpp", "#include \"game/state/pref_keys.h\"", ""},
      {"game/game_behaviours.cpp", "#include \"game/home/home_manager.h\"", ""},
      {"game/home/home.cpp", "#include \"game/game_behaviours.h\"",
       "the files directly in game/ sit on top: nothing in game/ includes them"},
      {"game/economy/wallet.cpp", "#include \"game/state/pref_keys.h\"",
       "game/economy/ has no place in the game's stack (add it to the table)"},
      // A bare quoted name is the file's own folder.
      {"game/stations/station.cpp", "#include \"station.h\"", ""},
      {"game/state/keys.cpp", "#include \"../gym/ui_manager.h\"", "includes are relative to the source root, never \"..\""},
      // Not includes.
      {"engine/core/a.cpp", "// #include \"game/x.h\" was here", ""},
      {"engine/core/a.cpp", "const char* s = \"game/state/x.h\";", ""},
  };
  // All rows share the same few expectations, so the trace is what tells which row failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.line);
    const auto found = layout::check_includes(c.file, std::string("#pragma once\n") + c.line + "\n");
    // The streamed text is evaluated only when the expectation fails, and then found holds at
    // least one entry, so found[0] exists.
    if (*c.rule == '\0') {
      EXPECT_TRUE(found.empty()) << found[0].rule;
    } else {
      // One bad include gives one violation, even where two rules could apply:
      // "../gym/ui_manager.h" from game/state is reported for its ".." alone. ASSERT leaves the
      // test here, because the lines below read found[0]; the rows after a failing one are then
      // not run.
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].rule, c.rule);
      EXPECT_EQ(found[0].line, 2);
      EXPECT_EQ(found[0].file, c.file);
    }
  }
}

// Two of the four files hold a bad include. The other two show what must stay silent: a standard
// header, and an include line in a .txt file.
TEST(IncludeRules, TheTreeCheckNamesEveryOffendingFileAndLine) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder. The id
  // can come round again, so whatever an earlier run left under that name is removed first.
  const fs::path root = fs::temp_directory_path() / ("gymtap-layout-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // An ofstream doesn't create folders, so the parents are made first. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk before check_tree reads it.
  auto write = [&](const char* file, const char* text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("engine/core/good.h", "#pragma once\n#include <vector>\n");
  write("engine/core/bad.cpp", "#include \"engine/core/good.h\"\n\n#include \"game/state/keys.h\"\n");
  write("game/state/keys.h", "#pragma once\n#include \"game/gym/ui.h\"\n");
  write("game/state/notes.txt", "#include \"game/gym/ui.h\"\n");  // not a source file
  const auto found = layout::check_tree(root);
  // Removed before the assertions: a failing ASSERT returns at once and would leave the folder
  // behind.
  fs::remove_all(root);
  // The findings are read by index, which relies on path order: engine/ comes before game/,
  // whatever order the files were written in.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file + ":" + std::to_string(found[0].line), "engine/core/bad.cpp:3");
  EXPECT_EQ(found[1].file + ":" + std::to_string(found[1].line), "game/state/keys.h:2");
}

// Starts from a tree that matches the tables exactly, then breaks it in both directions: rows
// without a folder, and folders without a row.
TEST(IncludeRules, RowsAndFoldersThatNoLongerMatchTheTreeAreReported) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("gymtap-layout-tables-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The folders come from the tables themselves, so a new row needs no change here. The check that
  // follows shows that the faults found later come from the edits alone.
  for (const std::string& folder : layout::placed_folders()) fs::create_directories(root / folder);
  EXPECT_TRUE(layout::check_tables(root).empty());

  // This takes engine/render/overlays with it, and that folder has a row of its own, so one
  // removal gives two faults.
  fs::remove_all(root / "engine/render");
  fs::remove_all(root / "game/gym");
  fs::create_directories(root / "game/services");
  fs::create_directories(root / "engine/sound");
  // A plain file directly in game/ must not be taken for a folder without a row.
  std::ofstream(root / "game/notes.txt") << "a file, not a folder\n";
  const auto faults = layout::check_tables(root);
  fs::remove_all(root);
  // The order counts, as whole vectors are compared: first the rows whose folder is gone, then the
  // folders without a row, with engine/ before game/ in each group. So engine/sound comes before
  // game/services, though it was created after it.
  const std::vector<std::string> expected = {
      "engine/render/: a row of the include rules names a folder that does not exist",
      "engine/render/overlays/: a row of the include rules names a folder that does not exist",
      "game/gym/: a row of the include rules names a folder that does not exist",
      "engine/sound/: a folder no row of the include rules places (add it to the table)",
      "game/services/: a folder no row of the include rules places (add it to the table)",
  };
  EXPECT_EQ(faults, expected);
}

}  // namespace

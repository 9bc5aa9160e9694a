/*
 * Drives the simulated game services through sign-in, scores, achievements, their screens and
 * their callbacks. Time passes through Launch::frames, which pumps the services by a sixtieth of a
 * second and then runs the main thread queue, so callback results are checked after a frame rather
 * than straight after the call. Scores and unlocks sent before sign-in completes are lost, so
 * tests that need them kept sign in first. Tests of what is saved open a second Launch on the same
 * folder.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "tests/engine/services/services_test_support.h"

namespace {

using namespace services_test;
using engine::ServicesScreen;

// These names have to match the entries in options_for, since a name that is not configured is
// refused with a warning.
constexpr const char* kDumbbell = "leaderboard_dumbbell_workout";
constexpr const char* kCycle = "leaderboard_cycle_workout";
constexpr const char* kBeginner = "dumbbell_workout_beginner";

TEST(GameServicesSignIn, CompletesAfterItsTimeInGameTime) {
  TempDir dir;
  Launch game(dir.path());
  std::vector<bool> results;
  game.services->initialize([&](bool ok) { results.push_back(ok); });
  game.services->initialize();  // a second call while signing in changes nothing
  // Sign-in takes 0.5 s, which is 30 frames. After 29 frames about 0.483 s have passed; the 30th
  // completes it and runs the callback in the same frame.
  game.frames(29);
  EXPECT_FALSE(game.services->is_initialized());
  game.frames(1);
  EXPECT_TRUE(game.services->is_initialized());
  EXPECT_EQ(results, (std::vector<bool>{true}));

  // Already signed in: the callback still comes from the queue, not from the call.
  game.services->initialize([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results.size(), 1u);
  game.frames(1);
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST(GameServicesSignIn, FailsOfflineAndCanBeRetried) {
  TempDir dir;
  Launch game(dir.path());
  bool online = false;
  // The check captures the flag by reference, so setting it later changes what the next attempt
  // sees.
  game.services->set_reachability([&] { return online; });
  // Starts empty, so a callback that never ran cannot pass for one that reported failure.
  std::optional<bool> result;
  game.services->initialize([&](bool ok) { result = ok; });
  // Twice the sign-in time, so the attempt has surely ended.
  game.frames(60);
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_FALSE(game.services->is_initialized());
  online = true;
  // This calls initialize again, so a failed attempt must not leave the services stuck as still
  // signing in.
  game.sign_in();
  EXPECT_TRUE(game.services->is_initialized());
}

TEST(GameServicesScores, KeepTheBestOfEveryReport) {
  // The reports are sent in the order given, and best is what must remain after the last of them.
  struct Case {
    const char* name;
    std::vector<std::int64_t> reports;
    std::int64_t best;
  };
  const Case cases[] = {
      {"rising", {1, 2, 3}, 3},
      {"falls back after a roster reset", {50, 51, 1, 2}, 51},
      {"equal", {7, 7}, 7},
      {"negative first", {-5, -9}, -5},
      {"beyond 32 bits", {std::int64_t{1} << 40, 3}, std::int64_t{1} << 40},
      {"extremes", {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
       std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, or the best of an earlier case would carry over.
    TempDir dir;
    {
      Launch game(dir.path());
      game.sign_in();
      for (auto score : c.reports) game.services->report_score(score, kDumbbell);
      // Read with no frame in between: the best changes within the call, and only the callback
      // waits for the queue.
      EXPECT_EQ(game.services->best_score(kDumbbell), c.best);
      // A leaderboard without a report has no score at all, which is not the same as a score of
      // zero.
      EXPECT_EQ(game.services->best_score(kCycle), std::nullopt);
    }
    // The first launch closed with its block, so this value comes from disk. It can be read before
    // sign-in.
    Launch relaunch(dir.path());
    EXPECT_EQ(relaunch.services->best_score(kDumbbell), c.best);
    // A lower report after the relaunch does not lower the saved best.
    relaunch.sign_in();
    // The lowest best in the table is -5, so taking one away cannot overflow.
    relaunch.services->report_score(c.best - 1, kDumbbell);
    EXPECT_EQ(relaunch.services->best_score(kDumbbell), c.best);
  }
}

TEST(GameServicesAchievements, AnUnlockBeforeSignInIsLostOneAfterItIsKept) {
  TempDir dir;
  {
    Launch game(dir.path());
    std::vector<bool> results;
    game.services->initialize();
    // Sign-in has begun but no frame has passed, so both calls below count as made before it and
    // their callbacks get false.
    game.services->unlock_achievement(kBeginner, [&](bool ok) { results.push_back(ok); });
    game.services->report_score(6, kDumbbell, [&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(game.services->is_unlocked(kBeginner));
    game.frames(30);  // signed in now; the lost calls are not replayed
    EXPECT_TRUE(game.services->is_initialized());
    EXPECT_FALSE(game.services->is_unlocked(kBeginner));
    EXPECT_EQ(game.services->best_score(kDumbbell), std::nullopt);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // Lost silently: no warning, as a real package says nothing either.
    for (const auto& line : game.log.lines()) EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;

    game.services->unlock_achievement("initiative_cycler", [&](bool ok) { results.push_back(ok); });
    game.services->unlock_achievement("initiative_cycler");  // again: changes nothing
    game.frames(1);
    // The latest result belongs to the first of the two unlocks, as the repeat carries no
    // callback.
    EXPECT_EQ(results.back(), true);
  }
  Launch relaunch(dir.path());
  EXPECT_FALSE(relaunch.services->is_unlocked(kBeginner));
  EXPECT_TRUE(relaunch.services->is_unlocked("initiative_cycler"));
}

TEST(GameServicesNames, AnUnknownNameIsAWarningOnce) {
  TempDir dir;
  Launch game(dir.path());
  game.sign_in();
  std::vector<bool> results;
  // Three rounds with two unknown names make six calls but two warnings, one for each name. The
  // callback still reports failure for all three scores.
  for (int i = 0; i < 3; ++i) {
    game.services->report_score(10, "leaderboard_rowing", [&](bool ok) { results.push_back(ok); });
    game.services->unlock_achievement("rowing_champion");
  }
  game.frames(1);
  EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
  int warnings = 0;
  // rfind from position 0 matches only at the start of the line, and the comparison adds 0 or 1.
  for (const auto& line : game.log.lines()) warnings += line.rfind("warning", 0) == 0;
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(game.log.contains("unknown leaderboard \"leaderboard_rowing\""));
  EXPECT_TRUE(game.log.contains("unknown achievement \"rowing_champion\""));
  EXPECT_EQ(game.services->best_score("leaderboard_rowing"), std::nullopt);
}

TEST(GameServicesScreens, ShowTheConfiguredEntriesWithThePlayersRecord) {
  TempDir dir;
  Launch game(dir.path());
  game.services->show_leaderboards();  // not signed in: nothing shows
  EXPECT_EQ(game.services->overlay().screen, ServicesScreen::none);
  game.sign_in();
  game.services->report_score(12, kCycle);
  game.services->unlock_achievement("dumbbell_superstar");

  game.services->show_leaderboards();
  // The overlay is held as a copy, so it has to be fetched again after the screen changes.
  engine::ServicesOverlay overlay = game.services->overlay();
  EXPECT_EQ(overlay.screen, ServicesScreen::leaderboards);
  ASSERT_EQ(overlay.entries.size(), 2u);
  // Entries come in the configured order, not by score: the dumbbell board is first though it has
  // no record.
  EXPECT_EQ(overlay.entries[0].title, "Dumbbell Workout");
  EXPECT_EQ(overlay.entries[0].best_score, std::nullopt);
  EXPECT_EQ(overlay.entries[1].name, kCycle);
  EXPECT_EQ(overlay.entries[1].best_score, std::optional<std::int64_t>(12));

  game.services->show_achievements();
  overlay = game.services->overlay();
  EXPECT_EQ(overlay.screen, ServicesScreen::achievements);
  ASSERT_EQ(overlay.entries.size(), 3u);
  EXPECT_EQ(overlay.entries[0].title, "Dumbbell Workout Beginner");
  EXPECT_FALSE(overlay.entries[0].unlocked);
  EXPECT_FALSE(overlay.entries[1].unlocked);
  // The unlocked achievement is the last of the three in options_for, and the two before it are
  // listed as locked.
  EXPECT_TRUE(overlay.entries[2].unlocked);

  game.services->close_screen();
  EXPECT_EQ(game.services->overlay().screen, ServicesScreen::none);
  EXPECT_TRUE(game.services->overlay().entries.empty());
}

TEST(GameServicesCallbacks, OutlivedByTheQueueAreDropped) {
  TempDir dir;
  Launch game(dir.path());
  game.sign_in();
  bool ran = false;
  // The callback is now waiting in the queue, as no frame has run since the call.
  game.services->report_score(3, kDumbbell, [&](bool) { ran = true; });
  game.services.reset();  // a relaunch between frames
  // The queue is run directly because frames would pump the services, which are gone. The queue is
  // a separate member of Launch and still holds the entry, which must not call into what was
  // destroyed.
  game.queue.run_pending();
  EXPECT_FALSE(ran);
}

}  // namespace

// [Headless][Runner] Scripts drive a session as a player would: clicks swipe a
// list to what they tap and refuse a tap something else would take, drags are
// real swipes, and a moved clock stays moved across a relaunch.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/engine/headless/runner_fixture.h"

namespace engine::test_support {
namespace {

// Runs short scripts through the fixture and checks the exit code, the error text and what the
// session was left with. Each run() launches a new session with the strip back at 0, while
// clicks_, offsets_ and err_ carry over until a test clears them. The switches blocker_shown_ and
// with_players_ are read at launch, so they have to be set before run(). strip_x() reads the
// session of the latest run. Lists of failing scripts go through expect_failures, which clears the
// error text before each one.
TEST_F(ScriptRunnerTest, ClickSwipesTheListToItsObjectThenTaps) {
  // Item2 sits at x = 1440 in the strip, two pages of 720 along, so the strip has to move to -1440
  // to show it.
  ASSERT_EQ(run("click Shelf/Strip/Item2\n"), 0) << err_.str();
  EXPECT_FLOAT_EQ(strip_x(), -1440) << "the strip rests on the item's page, snapped by its own drag";
  EXPECT_EQ(clicks_, std::vector<std::string>{"Item2"}) << "the swipes click nothing";
  ASSERT_EQ(run("click Shelf/Strip/Item2\nclick Shelf/Strip/Item1\nclick Shelf/Strip/Item0\n"), 0) << err_.str();
  EXPECT_FLOAT_EQ(strip_x(), 0);
  // The first "Item2" is from the run before, since clicks_ was not cleared.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Item2", "Item2", "Item1", "Item0"}));
}

// A refused click must fail before it does anything: no handler runs and the list stays where it
// was.
TEST_F(ScriptRunnerTest, ClickNamesWhatIsOnTopAndTapsNothing) {
  struct Case {
    const char* what;
    bool blocker_shown, cover_up;
    const char* path;
    const char* message;
  };
  // Item0 is on the page already showing, so it is the tap that is refused. Item1 and Item2 need a
  // swipe first, so there the scroll is refused and the message names the shelf.
  const Case cases[] = {
      {"the touch blocker", true, false, "Shelf/Strip/Item0", "Item0: the tap at its centre would reach the touch blocker Blocker"},
      {"an overlay", false, true, "Shelf/Strip/Item0", "Item0: the tap at its centre would reach the fake advert"},
      {"a blocked swipe", true, false, "Shelf/Strip/Item2", "cannot scroll Shelf: the touch blocker Blocker is on top"},
      {"a swipe under an overlay", false, true, "Shelf/Strip/Item1", "cannot scroll Shelf: the fake advert is on top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks_.clear();
    err_.str("");
    // Both are set for each case, so nothing stays covered from the case before.
    blocker_shown_ = c.blocker_shown;
    cover_.up = c.cover_up;
    EXPECT_EQ(run(std::string("click ") + c.path + "\n"), 1);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("test.txt:1: click "), std::string::npos) << "the line is named";
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FLOAT_EQ(strip_x(), 0) << "nothing was swiped";
  }
}

TEST_F(ScriptRunnerTest, DragIsASwipeThroughTheListsOwnSnapping) {
  struct Case {
    const char* script;
    float rests_at;
  };
  // Half a page is 360: a drag of 400 passes it and one of 300 does not. The optional fifth number
  // is how many frames the swipe takes.
  const Case cases[] = {
      {"drag 0 0 -400 0\n", -720},     // past half a page: the next page
      {"drag 0 0 -300 0 30\n", 0},     // short of half a page: back
      {"drag 0 0 -2000 0 3\n", -1440},  // beyond the last page: the last
      {"drag 0 0 0 -400\n", 0},        // across the list's axis: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    clicks_.clear();
    ASSERT_EQ(run(c.script), 0) << err_.str();
    EXPECT_FLOAT_EQ(strip_x(), c.rests_at);
    EXPECT_TRUE(clicks_.empty()) << "a swipe that began on a button is no click";
  }
  // The run below starts a new session, so the strip is at 0 whatever the last case did, and
  // staying there means the swipe never reached the list.
  cover_.up = true;
  ASSERT_EQ(run("drag 0 0 -400 0\n"), 0);
  EXPECT_FLOAT_EQ(strip_x(), 0) << "an overlay that takes the press keeps the whole swipe";
}

TEST_F(ScriptRunnerTest, ExpectFillComparesAnImagesFillAmount) {
  // 0.25 is exact as a float, so == holds, while ~= also takes 0.25003, which is off by 0.00003.
  EXPECT_EQ(run("expect-fill Bar == 0.25\nexpect-fill Bar ~= 0.25003\nexpect-fill Bar < 0.3\n"), 0) << err_.str();
  EXPECT_EQ(run("expect-fill Bar > 0.25\n"), 1);
  EXPECT_NE(err_.str().find("actual 0.25"), std::string::npos) << err_.str();
  // The shelf exists and is shown but carries no image, which must be an error and not a fill of
  // 0.
  EXPECT_EQ(run("expect-fill Shelf == 1\n"), 1);
  EXPECT_NE(err_.str().find("Shelf has no image"), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, ExpectPictureNamesTheImagesPicture) {
  EXPECT_EQ(run("expect-picture Bar bar_full\n"), 0) << err_.str();
  EXPECT_EQ(run("expect-picture Bar bar_empty\n"), 1);
  EXPECT_NE(err_.str().find("expected bar_empty, actual bar_full"), std::string::npos) << err_.str();
  // As with the fill, an object without an image fails by name rather than comparing with an empty
  // picture.
  EXPECT_EQ(run("expect-picture Shelf bar_full\n"), 1);
  EXPECT_NE(err_.str().find("Shelf has no image"), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, AMovedClockStaysMovedAcrossRestart) {
  const auto real_now = std::chrono::system_clock::now();
  ASSERT_EQ(run("clock -86400\nclock +3600\nrestart\nclock -0.5\nrestart\n"), 0) << err_.str();
  // One offset for each launch, with the moves summed: 0 at first, then -86400 + 3600 = -82800,
  // then 0.5 less.
  EXPECT_EQ(offsets_, (std::vector<double>{0, -82800, -82800.5}));
  // real_now was read before the run, so the time the run took makes this a little smaller; the 5
  // s of tolerance allow for that.
  const double behind = std::chrono::duration<double>(real_now - runner_->session()->engine().clock().now()).count();
  EXPECT_NEAR(behind, 82800.5, 5.0);
}

// One move of 3000000000 s is within the parser's limit of 3155760000, so the line parses. The
// second repeat would bring the sum to 6000000000, which only the running script can notice.
TEST_F(ScriptRunnerTest, ClockMovesAddingPastTwoCenturiesFail) {
  EXPECT_EQ(run("repeat 3 clock +3000000000\n"), 1);
  EXPECT_NE(err_.str().find("test.txt:1: clock +3000000000: the clock would be moved more than"), std::string::npos)
      << err_.str();
  // The session was launched with no offset and not launched again.
  EXPECT_EQ(offsets_.back(), 0);
}

TEST_F(ScriptRunnerTest, ExpectSoundNamesTheLastEffectSinceTheLastCheck) {
  // A check that passes starts the count afresh, so "none" holds right after OnA was found. Item1
  // plays a and then b in one frame, and the last one counts.
  EXPECT_EQ(run("expect-sound none\nclick Shelf/Strip/Item0\nexpect-sound OnA\nexpect-sound none\n"
                "click Shelf/Strip/Item1\nexpect-sound OnB\nrestart\nexpect-sound none\n"),
            0)
      << err_.str();
  // The messages say where the count began: at the start of the run, at the line of the last
  // check, or at a restart, which also forgets what was heard before it.
  expect_failures({
      {"click Shelf/Strip/Item0\nexpect-sound OnB\n",
       "test.txt:2: expect-sound OnB: the last effect since the run began was OnA (clip a), not OnB (clip b)"},
      {"expect-sound none\nexpect-sound OnA\n", "test.txt:2: expect-sound OnA: no effect started since line 1"},
      {"click Shelf/Strip/Item1\nexpect-sound none\n",
       "test.txt:2: expect-sound none: 2 effect(s) started since the run began, the last OnB (clip b)"},
      {"click Shelf/Strip/Item0\nrestart\nexpect-sound OnA\n", "no effect started since the restart at line 2"},
      {"expect-sound OnC\n", "the sound player has no effect OnC (it has OnA, OnB)"},
  });
  // Launch now adds no players at all, so "none" still passes but a named effect cannot.
  with_players_ = false;
  EXPECT_EQ(run("expect-sound none\n"), 0) << "no sound player: nothing was heard";
  expect_failures({{"expect-sound OnA\n", "the game has no sound player"}});
}

TEST_F(ScriptRunnerTest, ExpectVolumeAndPlayTimeReadThePlayersOutputs) {
  EXPECT_EQ(run("expect-volume music ~= 0.4\nexpect-volume sound == 1\nframes 90\nexpect-play-time music ~= 1.5\n"),
            0)
      << err_.str();
  // 30 frames are 0.5 s of music, not 1. Nothing was tapped in the last script, so the sound
  // player has no play time to compare, and even ">= 0" fails.
  expect_failures({
      {"expect-volume music > 0.5\n", "test.txt:1: expect-volume music > 0.5: actual 0.4"},
      {"frames 30\nexpect-play-time music ~= 1\n", "test.txt:2: expect-play-time music ~= 1: actual 0.5 s"},
      {"expect-play-time sound >= 0\n", "the sound player is not playing"},
  });
  with_players_ = false;
  expect_failures({{"expect-volume music == 0\n", "the game has no music player"}});
}

TEST_F(ScriptRunnerTest, ExpectPositionScaleCountAndSpeedReadTheTree) {
  // Positions allow a small difference: 0.0009 passes here and 0.002 fails below. Without a third
  // number Z is not compared. Counting includes hidden objects, so Blocker gives 1, and a path
  // that matches nothing gives 0 rather than an error.
  EXPECT_EQ(run("expect-position Bar 0 500\nexpect-position Bar 0.0009 500 0\nexpect-scale Bar 1 1 1\n"
                "expect-count Bar/Copy 2\nexpect-count Blocker 1\nexpect-count Strip/Item9 0\n"
                "expect-speed Bar ~= 1.3\nexpect-speed Bar > 1.2\n"),
            0)
      << err_.str();
  // The actual position is printed with as many numbers as the script gave. Unlike the count, a
  // position needs a shown object, so the hidden Blocker is refused.
  expect_failures({
      {"expect-position Bar 0 499\n", "test.txt:1: expect-position Bar 0 499: actual (0, 500)"},
      {"expect-position Bar 0.002 500\n", "actual (0, 500)"},
      {"expect-position Bar 0 500 1\n", "actual (0, 500, 0)"},
      {"expect-scale Bar 1 1 0\n", "test.txt:1: expect-scale Bar 1 1 0: actual (1, 1, 1)"},
      {"expect-count Bar/Copy 1\n", "test.txt:1: expect-count Bar/Copy 1: actual 2"},
      {"expect-count Shelf/Copy 1\n", "actual 0"},
      {"expect-speed Bar > 2\n", "test.txt:1: expect-speed Bar > 2: actual 1.3"},
      {"expect-speed Shelf == 1\n", "Shelf has no animation player"},
      {"expect-position Blocker 0 0\n", "no shown object at Blocker (1 hidden)"},
  });
}

}  // namespace
}  // namespace engine::test_support

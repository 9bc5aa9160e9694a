// The WORKOUT roster's items: the share of completion marks each shows,
// counted when it is shown, and the two-bar sweep up to it.
#include "game/shop/character_manage.h"
#include "tests/game/home/home_fixture.h"

namespace game::testing {
namespace {

// Checks the roster's progress bars from the completion marks alone. A mark is a preference whose
// key joins character, station word and level, and each item counts its marks at the moment the
// roster is shown. A test that changes marks or an item's fields must therefore close and reopen
// the roster to see the effect. From then on the two bars climb from zero to the counted share,
// the upper one a step ahead.
const char* const kWords[] = {"Dumbbell", "Biking", "Pulling", "Walking"};

class RosterBarsTest : public HomeTest {
 protected:
  CharacterManage& item(const std::string& who) {
    return *object("WorkoutCanvas/SafeArea/" + who).behaviour<CharacterManage>();
  }
  void mark(const std::string& who, const char* word, int from, int to) {
    // Both ends are included, and a range such as 1 to 0 writes nothing.
    for (int n = from; n <= to; ++n) prefs().set_string(who + word + std::to_string(n), "isCleared");
  }
  void show_roster() {
    home().opnWorkout();
    frames(1);
  }
  static float fill(const engine::ObjectHandle& bar) { return bar->image()->fill_amount(); }
};

TEST_F(RosterBarsTest, TheTargetIsTheShareOfMarksInWholeHundredths) {
  const struct Case {
    const char* what;
    int biking_marks;  // Andrew's biking marks 1 .. n
    int other_marks;   // and as many on each of the other three stations
    // Marks at 0 add to the count but not to the total it is divided by, so 200 of 196 give 1.02.
    bool with_zero_marks;
    // Marks in hundredths of 4 * 49 = 196, rounded down: 19 marks are 9.69, so 0.09, and 49 + 3 *
    // 16 = 97 are 49.49, so 0.49.
    float target;
  } cases[] = {
      {"fresh game", 0, 0, false, 0.0f},
      {"one mark", 1, 0, false, 0.0f},
      {"two marks", 2, 0, false, 0.01f},
      {"biking level 20", 19, 0, false, 0.09f},
      {"a quarter", 49, 0, false, 0.25f},
      {"half", 49, 16, false, 0.49f},
      {"every station at level 50", 49, 49, false, 1.0f},
      {"with the marks n = 0 as well", 49, 49, true, 1.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks stay in the save across the relaunch, so the cases must be ordered with counts that
    // never fall.
    relaunch();
    mark("Andrew", "Biking", 1, c.biking_marks);
    for (const char* word : {"Dumbbell", "Pulling", "Walking"}) mark("Andrew", word, 1, c.other_marks);
    if (c.with_zero_marks)
      for (const char* word : kWords) mark("Andrew", word, 0, 0);
    mark("Andrew", "Biking", 50, 50);  // the step past the last level is not counted
    frames(1);
    show_roster();
    EXPECT_FLOAT_EQ(item("Andrew").totalPercentage, c.target);
    EXPECT_FLOAT_EQ(item("Charlie").totalPercentage, 0.0f);
    frames(30);
    // The target itself may pass 1, but the bars stop at full.
    EXPECT_FLOAT_EQ(fill(item("Andrew").fillingImg), std::min(c.target, 1.0f));
    EXPECT_FLOAT_EQ(fill(item("Andrew").upperfillingImg), std::min(c.target, 1.0f));
  }
}

TEST_F(RosterBarsTest, BothBarsSweepFromZeroEachTimeTheRosterIsShown) {
  for (const char* word : kWords) mark("Ronald", word, 1, 49);
  frames(1);
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    // No frame is run yet, so the bars are seen before their first step.
    home().opnWorkout();
    CharacterManage& ronald = item("Ronald");
    EXPECT_FLOAT_EQ(fill(ronald.fillingImg), 0.0f);
    EXPECT_FLOAT_EQ(fill(ronald.upperfillingImg), 0.0f);
    float lower = 0;
    for (int frame = 1; frame <= 20; ++frame) {
      frames(1);
      const float now = fill(ronald.fillingImg);
      EXPECT_NEAR(now - lower, 0.05f, 1e-5f) << "frame " << frame;
      // The upper bar leads by one step of 0.05 until it is full, at frame 19, and waits there for
      // the lower one.
      EXPECT_NEAR(fill(ronald.upperfillingImg), std::min(now + 0.05f, 1.0f), 1e-5f) << "frame " << frame;
      lower = now;
    }
    EXPECT_FLOAT_EQ(fill(ronald.fillingImg), 1.0f);
    home().backWorkout();
    frames(1);
  }
}

TEST_F(RosterBarsTest, MarksWrittenWhileShownWaitForTheNextShowing) {
  show_roster();
  mark("Charlie", "Walking", 1, 10);
  frames(30);
  EXPECT_FLOAT_EQ(item("Charlie").totalPercentage, 0.0f);
  home().backWorkout();
  show_roster();
  EXPECT_FLOAT_EQ(item("Charlie").totalPercentage, 0.05f);
}

TEST_F(RosterBarsTest, AnItemOfFewerThanTwoLevelsOrNoCharacterShowsZero) {
  mark("Andrew", "Biking", 0, 30);
  frames(1);
  show_roster();
  CharacterManage& andrew = item("Andrew");
  // For 50 levels the total is 4 * (50 - 1) = 196. The same product is 0 for one level and
  // negative below that, so there is no share to show.
  for (int levels : {1, 0, -3}) {
    SCOPED_TRACE(levels);
    andrew.requiredInt = levels;
    home().backWorkout();
    show_roster();
    EXPECT_FLOAT_EQ(andrew.totalPercentage, 0.0f);
  }
  // Restored so that the zero below can come only from the unknown name.
  andrew.requiredInt = 50;
  // The rename also changes the path, so item("Andrew") would throw from here on and the reference
  // is used instead.
  object("WorkoutCanvas/SafeArea/Andrew").set_name("Nobody");
  home().backWorkout();
  show_roster();
  EXPECT_EQ(andrew.thisName, "Nobody");
  EXPECT_FLOAT_EQ(andrew.totalPercentage, 0.0f);
}

}  // namespace
}  // namespace game::testing

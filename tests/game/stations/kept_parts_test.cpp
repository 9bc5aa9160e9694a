// [Gym][Stations] What the station controllers and the gym keep between
// calls (resolved parts, the screens' state, the last text of a label) must
// follow the scene at once: a change made between frames or inside one is
// seen by the very next step, as if nothing were kept.
#include <climits>
#include <string>

#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

class KeptPartsTest : public GymTest {
 protected:
  // The biking screen up and the touch held: the bike earns every frame.
  void hold_on_the_bike() {
    ui().OnCycleCharacter();
    frames(1);
    press();
    frames(2);
  }
  static const std::string& text(const engine::ObjectHandle& label) { return label->label()->text; }
};

TEST_F(KeptPartsTest, ALeftScreenStopsTheExerciseInTheSameFrame) {
  hold_on_the_bike();
  const float before = prefs().get_float(keys::Money);
  frames(1);
  ASSERT_GT(prefs().get_float(keys::Money), before) << "the held bike should earn";
  ui().OnGamingBack();  // the back button, between frames: the selection screen comes up
  const float left_at = prefs().get_float(keys::Money);
  frames(1);
  EXPECT_EQ(prefs().get_float(keys::Money), left_at);
  EXPECT_FALSE(ui().exercise_gate_open(Station::biking));
}

TEST_F(KeptPartsTest, AHintShownAgainIsHiddenAgainByTheNextHold) {
  hold_on_the_bike();
  ASSERT_FALSE(ui().Finger->active_self()) << "the first hold hides the hint";
  ui().Finger->set_active(true);
  frames(1);
  EXPECT_FALSE(ui().Finger->active_self());
}

// A part destroyed between frames is let go: the station acts as if it had
// none (an ASan build would report the freed object used otherwise).
TEST_F(KeptPartsTest, ADestroyedPartIsNoLongerUsed) {
  struct Case {
    const char* name;
    engine::ObjectHandle UiManager::*part;
  } cases[] = {
      {"the stamina bar", &UiManager::StaminaProcess},
      {"the level bar", &UiManager::LevelProcess},
      {"the eye", &UiManager::Eye},
      {"a button the hold switches", &UiManager::StatusBtn1},
      {"the money label", &UiManager::MoneyUiScore},
      {"the level number", &UiManager::leveltextUi},
  };
  hold_on_the_bike();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* part = (ui().*c.part).get();
    ASSERT_NE(part, nullptr);
    engine().destroy(part);
    frames(3);  // freed between the first two
    EXPECT_FALSE(ui().*c.part);
  }
  release();
  frames(2);
  EXPECT_TRUE(ui().BackBtn1->button()->interactable()) << "the buttons left are switched back on";
}

TEST_F(KeptPartsTest, ALabelChangedElsewhereShowsItsNumberAgain) {
  hold_on_the_bike();
  const std::string level = std::to_string(prefs().get_int(keys::BikingLevel));
  const std::string money = text(ui().MoneyUiScore);
  ui().leveltextUi->label()->text = "x";
  ui().MoneyUiScore->label()->text = "";
  frames(1);
  EXPECT_EQ(text(ui().leveltextUi), level);
  EXPECT_EQ(text(ui().MoneyUiScore).substr(0, 2), "$ ");
}

TEST_F(KeptPartsTest, NumbersReadAsStdToStringWritesThem) {
  engine::SceneObject* label = ui().StaminaPoint.get();
  ASSERT_NE(label, nullptr);
  for (int n : {0, 7, -1, 10, 99, 12345, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(n);
    scene::set_number(label, n);
    EXPECT_EQ(label->label()->text, std::to_string(n));
  }
  scene::set_number(static_cast<engine::SceneObject*>(nullptr), 3);  // no object: nothing to do
}

}  // namespace
}  // namespace game::testing

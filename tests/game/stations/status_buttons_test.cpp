// [Gym][Status] The upgrade buttons are dimmed while a press would be refused,
// and a press never takes the stamina points below zero.
#include "game/state/pref_keys.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

class StatusButtonsTest : public GymTest {
 protected:
  bool lit(const engine::ObjectHandle& button) { return button->button()->interactable(); }
};

TEST_F(StatusButtonsTest, UpgradeButtonsLightOnlyWhenAPressWouldBeTaken) {
  struct Case {
    const char* name;
    // `cost` is the saved cost, which alone does not decide `lit`: 2 points against a saved -5 at
    // level 8 must still leave the button dimmed.
    int points, level, cost;
    bool lit;
  } cases[] = {
      {"no points on a fresh line", 0, 2, 1, false},
      {"the cost exactly", 1, 2, 1, true},
      {"fewer than the cost", 1, 4, 2, false},
      {"a saved cost of 0 with no points", 0, 4, 0, false},
      {"a saved cost below the step's price", 2, 8, -5, false},
      {"enough for the cheaper price", 3, 8, 3, true},
      {"past the last step, with the cost", 4, 501, 4, true},
  };
  ui().UiOnStatus();
  // The cases share one open screen, so each writes points, levels and costs afresh; otherwise the
  // previous case's press would leak in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().set_string(keys::StatusUpgraded, "xyyy");  // no more seeding of the lines
    prefs().set_int(keys::StaminaPoint, c.points);
    for (const engine::PrefKey* key : {&keys::BikingUpgradeLevel, &keys::WalkingUpgradeLevel})
      prefs().set_int(*key, c.level);
    for (const engine::PrefKey* key : {&keys::BikingUpgradeCost, &keys::WalkingUpgradeCost})
      prefs().set_int(*key, c.cost);
    // The values were saved behind the screen's back; the buttons are read only after a frame has
    // run.
    frames(1);
    EXPECT_EQ(lit(ui().CycleUpgradeBtn), c.lit);
    EXPECT_EQ(lit(ui().RunningCycleUpgradeBtn), c.lit);
    // Calls the handler directly, past the button's dimmed state, so the handler itself has to
    // refuse.
    ui().CycleOnStatusBtn();
    EXPECT_GE(prefs().get_int(keys::StaminaPoint), 0);
    // A taken press adds one level (2 becomes 3), but 501 stays 501 though its button is lit.
    EXPECT_EQ(prefs().get_int(keys::BikingUpgradeLevel), c.lit && c.level < 501 ? c.level + 1 : c.level);
  }
}

}  // namespace
}  // namespace game::testing

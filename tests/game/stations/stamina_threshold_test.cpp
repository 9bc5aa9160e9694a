#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

// The empty-bar threshold: at it a station does not exercise, just above it does.
struct Threshold {
  const char* name;
  float stamina;
  bool exercises;
};

TEST_F(GymTest, BikingEmptyAtTwoHundredthsExactly) {
  const Threshold cases[] = {{"at", 0.02f, false}, {"above", 0.0200001f, true}};
  ui().OnCycleCharacter();
  frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float money = prefs().get_float("Money");
    set_fill(ui().StaminaProcess, c.stamina);
    press();
    frames(1);
    EXPECT_EQ(prefs().get_float("Money") > money, c.exercises);
    EXPECT_EQ(fill(ui().StaminaProcess) < c.stamina, c.exercises);
    release();
    frames(100);  // let any pop-up and its gate expire
  }
}

TEST_F(GymTest, DumbbellEmptyAtFiveHundredthsExactly) {
  const Threshold cases[] = {{"at", 0.05f, false}, {"above", 0.0500001f, true}};
  ui().UiOnPlayerCharacter();
  frames(1);
  auto& dumbbell = controller<PlayerManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float fill_before = prefs().get_float("FillLevelPlayer");
    set_fill(dumbbell.StaminaProcessPlayer, c.stamina);
    press();
    frames(1);
    EXPECT_EQ(prefs().get_float("FillLevelPlayer") > fill_before, c.exercises);
    EXPECT_EQ(count_shown("NoStamina(Clone)") == 1, !c.exercises);
    release();
    frames(100);
  }
}

// A touch held on the walking screen drains the walking bar; the biking bar
// refills; the pull-down bar, whose refill test names the walking screen, does not.
TEST_F(GymTest, HoldingOnTheWalkingScreenPausesThePullDownRefill) {
  ui().ONPull();
  frames(1);
  ui().OnGamingBack();
  ui().UiOnCycleCharacter();
  frames(1);
  auto& walking = controller<CycleRunningManager>();
  auto& pull = controller<PullDownMachineManager>();
  set_fill(ui().StaminaProcess, 0.5f);
  set_fill(pull.StaminaProcessPullDownPlayer, 0.5f);
  set_fill(walking.StaminaProcessCyclePlayer, 1.0f);
  press();
  frames(10);
  EXPECT_LT(fill(walking.StaminaProcessCyclePlayer), 1.0f);
  EXPECT_NEAR(fill(ui().StaminaProcess), 0.525f, 1e-4);
  EXPECT_FLOAT_EQ(fill(pull.StaminaProcessPullDownPlayer), 0.5f);
  release();
  frames(10);
  EXPECT_GT(fill(pull.StaminaProcessPullDownPlayer), 0.5f);
}

}  // namespace
}  // namespace game::testing

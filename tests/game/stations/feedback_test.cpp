#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

// Hold stations raise at most one score pop-up per 0.3 s; each lives 1 s.
TEST_F(GymTest, HeldBikingRaisesAScorePopupEveryThreeTenths) {
  ui().OnCycleCharacter();
  frames(1);
  press();
  frames(60);  // 1 s: pop-ups at 0, 18, 36, 54 frames, each alive for 60
  EXPECT_EQ(count_shown("ScoreImage(Clone)"), 4);
  release();
}

TEST_F(GymTest, EveryDumbbellTapRaisesAScorePopup) {
  ui().UiOnPlayerCharacter();
  frames(1);
  for (int i = 0; i < 5; ++i) tap();
  EXPECT_EQ(count_shown("ScoreImagePlayer(Clone)"), 5);
}

// An emoji every 3 s, only while the station's own screen is shown.
TEST_F(GymTest, EmojiOnlyOnTheShownStation) {
  frames(180);  // the selection screen is over the biking screen, which stays active
  ui().UiOnPlayerCharacter();
  frames(180);
  int emoji = 0;
  for (int n = 1; n <= 4; ++n) emoji += count_shown("Emoji-" + std::to_string(n) + "(Clone)");
  EXPECT_EQ(emoji, 1);  // the dumbbell one; the biking screen is hidden now
}

}  // namespace
}  // namespace game::testing

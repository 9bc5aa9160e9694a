#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

std::string lifting(GymTest& t, engine::Engine& engine) {
  (void)t;
  auto* dumbbell = engine.find_behaviour<PlayerManager>();
  const engine::Animator* animator = dumbbell->Player->animator();
  return animator == nullptr || !animator->has_controller() ? "rest" : animator->controller_name();
}

// Three quick taps 0.2 s apart: L0 -> L1, then L2 -> L4, then L3 -> L5, then rest.
TEST_F(GymTest, ThreeQuickTapsPlayTheWholeLiftingChain) {
  ui().UiOnPlayerCharacter();
  frames(1);
  tap();  // rest -> L0; 0.1 s later L1
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait(Clone)");
  frames(6);
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 1(Clone)");
  frames(4);
  tap();  // L1 -> L2; 0.1 s later L4
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 2(Clone)");
  frames(6);
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 4(Clone)");
  frames(4);
  tap();  // L4 -> L3; 0.1 s later L5
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 3(Clone)");
  frames(6);
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 5(Clone)");
  frames(45);  // 0.7 s after L5: back to rest
  EXPECT_EQ(lifting(*this, engine()), "rest");
}

TEST_F(GymTest, OneTapRestsAfterEightTenthsOfASecond) {
  ui().UiOnPlayerCharacter();
  frames(1);
  tap();
  frames(6 + 40);
  EXPECT_EQ(lifting(*this, engine()), "CharacterPotrait 1(Clone)");
  frames(6);
  EXPECT_EQ(lifting(*this, engine()), "rest");
}

TEST_F(GymTest, LeavingTheDumbbellScreenClearsTheLift) {
  ui().UiOnPlayerCharacter();
  frames(1);
  tap();
  ui().OnGamingBack();
  EXPECT_EQ(lifting(*this, engine()), "rest");
}

}  // namespace
}  // namespace game::testing

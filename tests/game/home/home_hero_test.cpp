#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/state/pref_keys.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

// The real game content on a fresh data folder, on the home screen.
class HomeHeroTest : public testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    frames(1);
  }
  void come_home() {
    engine().load_scene(0);
    frames(2);
  }
  engine::SceneObject& hero() {
    engine::SceneObject* art = engine().find("HomeCanvas/Hero/Art");
    if (art == nullptr || art->image() == nullptr) throw std::runtime_error("no hero image");
    return *art;
  }
  // The lowest and highest canvas y an image covers, drawn at `grow` times its scale.
  static std::pair<float, float> span_y(const engine::SceneObject& o, float grow) {
    const engine::Affine2D m = o.world_transform();
    float low = 1e9f, high = -1e9f;
    for (float sx : {-0.5f, 0.5f})
      for (float sy : {-0.5f, 0.5f}) {
        const float y = m.apply({sx * o.size().x * grow, sy * o.size().y * grow}).y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
    return {low, high};
  }
};

TEST_F(HomeHeroTest, TheHeroIsTheCharacterInPlay) {
  const struct {
    const char* character;
    const char* picture;
  } cases[] = {
      {"Charlie", "home_hero_charlie"},
      {"Ronald", "home_hero_ronald"},
      {"Andrew", "home_hero_andrew"},
      // Before the gym has named a character, and for a name the game does not know.
      {"", "home_hero_andrew"},
      {"Nobody", "home_hero_andrew"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    engine().prefs().set_string(keys::CharacterInPlay, c.character);
    come_home();
    EXPECT_EQ(hero().image()->picture, c.picture);
    ASSERT_TRUE(engine().content().picture_size(c.picture).has_value());
    EXPECT_EQ(hero().size(), *engine().content().picture_size(c.picture));
  }
}

// The hero's feet end at the bottom of its picture; at the top of its bounce
// they must stay above the PLAY button, and its head below the title's ribbon centre.
TEST_F(HomeHeroTest, TheHeroStandsBetweenTheTitleAndPlay) {
  engine::SceneObject* play = engine().find("HomeCanvas/PlayBtn");
  engine::SceneObject* title = engine().find("HomeCanvas/TitleArt/Title");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(title, nullptr);
  constexpr float bounce = 1.05f;
  const auto [feet, head] = span_y(hero(), bounce);
  EXPECT_GT(feet, span_y(*play, 1.0f).second);
  EXPECT_LT(head, title->world_transform().apply({0, 0}).y + 60);
}

}  // namespace
}  // namespace game

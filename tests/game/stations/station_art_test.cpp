// [Stations][Art] How the characters sit on their machines: draw order and the
// scaled body images, through every body tier.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/stations/station.h"
#include "game/state/pref_keys.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

// Every station controller running, as after the player has opened each screen once.
class StationArtTest : public GymTest {
 protected:
  void SetUp() override {
    GymTest::SetUp();
    open_every_screen();
    for (Station s : {Station::biking, Station::dumbbell, Station::walking, Station::pulldown})
      prefs().set_string(constants_of(s).marker_key, constants_of(s).marker_value);
  }
  // An object by its full path, shown or hidden.
  engine::SceneObject& at(const std::string& path) {
    std::vector<engine::SceneObject*> level = engine().roots();
    engine::SceneObject* o = nullptr;
    for (std::size_t from = 0; from <= path.size();) {
      const std::size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      o = nullptr;
      for (engine::SceneObject* candidate : level)
        if (candidate->name() == name) o = candidate;
      if (o == nullptr) throw std::runtime_error("missing " + path);
      level.clear();
      for (std::size_t i = 0; i < o->child_count(); ++i) level.push_back(o->child(i));
      from = to + 1;
    }
    return *o;
  }
  // Position among its siblings: later ones are drawn over earlier ones.
  static int draw_place(const engine::SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.child_count(); ++i)
      if (parent.child(i)->name() == name) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(StationArtTest, ThePullDownBarPassesBetweenTheFaceAndTheFists) {
  engine::SceneObject& player = at("PullDownCanvas/SafeArea/PullDownPlayer");
  const int bar = draw_place(player, "PullDown");
  ASSERT_GE(bar, 0);
  EXPECT_GT(bar, draw_place(player, "Face"));
  EXPECT_GT(bar, draw_place(player, "Mouth"));
  EXPECT_LT(bar, draw_place(player, "ForeL"));
  EXPECT_LT(bar, draw_place(player, "ForeR"));
  // The pulling controller still finds the handle it moves.
  EXPECT_EQ(controller<PullDownMachineManager>().PullDownHendel.get(), &at("PullDownCanvas/SafeArea/PullDownPlayer/PullDown/Hendel"));
}

// The seated thighs and shorts are scaled images; a tier change gives them
// other pictures of the same size and must keep the scale.
TEST_F(StationArtTest, ScaledBodyImagesKeepTheirScaleInEveryTier) {
  const struct {
    const char* path;
    engine::Vec3 scale;
  } scaled[] = {
      {"PullDownCanvas/SafeArea/PullDownPlayer/LegL/Thigh", {1, 0.42f, 1}},
      {"PullDownCanvas/SafeArea/PullDownPlayer/LegR/Thigh", {1, 0.42f, 1}},
      {"PullDownCanvas/SafeArea/PullDownPlayer/LegL/Shorts", {1, 0.6f, 1}},
  };
  for (int level : {1, 8, 20, 51, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (const engine::PrefKey* key : {&keys::BikingLevel, &keys::DumbbellLevel, &keys::WalkingLevel, &keys::PullDownLevel})
      prefs().set_int(*key, level);
    frames(1);
    if (level == 51) {  // the tiers did change the pictures
      EXPECT_EQ(at(scaled[0].path).image()->picture, "legs_t7_thigh_l");
    }
    for (const auto& s : scaled) {
      SCOPED_TRACE(s.path);
      engine::SceneObject& image = at(s.path);
      EXPECT_FLOAT_EQ(image.local_scale().x, s.scale.x);
      EXPECT_FLOAT_EQ(image.local_scale().y, s.scale.y);
      const auto natural = engine().content().picture_size(image.image()->picture);
      ASSERT_TRUE(natural.has_value());
      EXPECT_EQ(image.size(), *natural);
    }
  }
}

}  // namespace
}  // namespace game::testing

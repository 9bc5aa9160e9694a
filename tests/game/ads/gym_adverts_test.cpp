// The gym's adverts: an interstitial on every second counted closing, shown
// only when one has loaded, and the banner shown once it has loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/simulated_ads.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/ui_manager.h"
#include "tests/game/ads/ads_fixture.h"

namespace engine {
// A case prints as its mode, not as its bytes (found by argument lookup).
static void PrintTo(AdNetworkMode mode, std::ostream* os) { *os << to_string(mode); }
}  // namespace engine

namespace {

class GymAdvertsTest : public game::testing::AdsTest, public ::testing::WithParamInterface<engine::AdNetworkMode> {
 protected:
  GymAdvertsTest() : AdsTest("gym-adverts") {}

  void SetUp() override {
    AdsTest::SetUp();
    settings_.ads.interstitial_unit_id = "unit/interstitial";
    settings_.ads.banner_unit_id = "unit/banner";
    make_network(GetParam());
    start_session();
    engine().load_scene(1);
    frames(90);  // the interstitial loads, the gym's input blocker goes
  }
  game::UiManager& ui() { return *engine().find_behaviour<game::UiManager>(); }
  void close_status() {
    ui().UiOnStatus();
    ui().OffStatus();
    frames(1);
  }
};

TEST_P(GymAdvertsTest, EverySecondClosingShowsOneWhenLoaded) {
  const bool fills = GetParam() == engine::AdNetworkMode::fill;
  ui().OnCycleCharacter();
  close_status();
  EXPECT_FALSE(ads_->interstitial_overlay().visible) << "the first closing shows nothing";
  close_status();
  EXPECT_EQ(ads_->interstitial_overlay().visible, fills) << "the second closing shows one if it loaded";
  EXPECT_EQ(prefs().get_int("Inres_adsshow"), 2);
  if (!fills) return;
  // Closed by the viewer: the next one loads at once and shows at the fourth closing.
  frames(90);
  ads_->interstitial_close_pressed();
  frames(90);
  close_status();
  EXPECT_FALSE(ads_->interstitial_overlay().visible);
  close_status();
  EXPECT_TRUE(ads_->interstitial_overlay().visible);
}

// No extra frames are needed, since SetUp has already run 90 after loading the scene.
TEST_P(GymAdvertsTest, TheGymSceneShowsItsBannerOnceLoaded) {
  EXPECT_EQ(ads_->banner_strip().visible, GetParam() == engine::AdNetworkMode::fill);
}

INSTANTIATE_TEST_SUITE_P(Network, GymAdvertsTest,
                         ::testing::Values(engine::AdNetworkMode::fill, engine::AdNetworkMode::nofill,
                                           engine::AdNetworkMode::fail),
                         [](const auto& info) {
                           // The returned text ends the test's name, as in
                           // Network/GymAdvertsTest.EverySecondClosingShowsOneWhenLoaded/Fill.
                           // Names must be unique within the suite, so a further mode needs its
                           // own case: two falling to "Other" would clash.
                           switch (info.param) {
                             case engine::AdNetworkMode::fill: return std::string("Fill");
                             case engine::AdNetworkMode::nofill: return std::string("NoFill");
                             case engine::AdNetworkMode::fail: return std::string("Fail");
                             default: return std::string("Other");
                           }
                         });

}  // namespace

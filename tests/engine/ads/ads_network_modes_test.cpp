// What each simulated network mode makes of a load and a show, per advert
// kind, with the frames the events arrive on (auto viewer on, 0.5 s latency,
// 5 s video, interstitial closable after 1 s, 60 frames a second).
#include <gtest/gtest.h>

#include "tests/engine/ads/ads_test_support.h"

namespace {

using namespace ads_test;
using engine::AdNetworkMode;

struct ModeCase {
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << engine::to_string(c.mode); }
  AdNetworkMode mode;
  std::vector<std::string> rewarded_video;
  std::vector<std::string> banner;
  bool banner_on_screen;
  std::vector<std::string> interstitial;
};

// Load at time 0; show on the frame after the loaded event; run 10 s.
std::vector<std::string> run_rewarded_video(AdNetworkMode mode) {
  AdsFixture f;
  f.ads->set_network_mode(mode);
  f.ads->set_auto_viewer(true);
  auto& video = f.ads->rewarded_video();
  record(video, f.events);
  video.load(plain_request(), "unit/rewarded");
  bool shown = false;
  for (int i = 0; i < 600; ++i) {
    if (!shown && video.is_loaded()) {
      video.show();
      shown = true;
    }
    f.frame();
  }
  return f.events.lines;
}

std::vector<std::string> run_banner(AdNetworkMode mode, bool& on_screen) {
  AdsFixture f;
  f.ads->set_network_mode(mode);
  auto banner = f.ads->create_banner(
      "unit/banner", engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth),
      engine::AdPosition::bottom);
  record_common(*banner, f.events);
  banner->load(plain_request());
  banner->show();
  f.frames(120);
  on_screen = f.ads->banner_strip(engine::ScreenEdge::bottom).visible;
  return f.events.lines;
}

std::vector<std::string> run_interstitial(AdNetworkMode mode) {
  AdsFixture f;
  f.ads->set_network_mode(mode);
  f.ads->set_auto_viewer(true);
  auto interstitial = f.ads->create_interstitial("unit/interstitial");
  record_common(*interstitial, f.events);
  interstitial->load(plain_request());
  bool shown = false;
  for (int i = 0; i < 300; ++i) {
    if (!shown && interstitial->is_loaded()) {
      interstitial->show();
      shown = true;
    }
    f.frame();
  }
  EXPECT_FALSE(f.ads->interstitial_overlay().visible);
  return f.events.lines;
}

class AdsNetworkModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AdsNetworkModes, RewardedVideoEvents) {
  EXPECT_EQ(run_rewarded_video(GetParam().mode), GetParam().rewarded_video);
}

TEST_P(AdsNetworkModes, BannerEvents) {
  bool on_screen = false;
  EXPECT_EQ(run_banner(GetParam().mode, on_screen), GetParam().banner);
  EXPECT_EQ(on_screen, GetParam().banner_on_screen);
}

TEST_P(AdsNetworkModes, InterstitialEvents) {
  EXPECT_EQ(run_interstitial(GetParam().mode), GetParam().interstitial);
}

// Show on frame 30's boundary: opened and started on 31. A watched video runs
// 5 s from the show (frames 31..330) and the viewer closes it at the end; an
// interstitial may be closed 1 s after its show (frame 90).
INSTANTIATE_TEST_SUITE_P(
    Modes, AdsNetworkModes,
    ::testing::Values(
        ModeCase{AdNetworkMode::fill,
                 {"30:loaded", "31:opened", "31:started", "330:rewarded coins 10", "330:closed"},
                 {"30:loaded"},
                 true,
                 {"30:loaded", "31:opening", "90:closed"}},
        ModeCase{AdNetworkMode::nofill, {}, {}, false, {}},
        ModeCase{AdNetworkMode::fail,
                 {"30:failed_to_load Network error"},
                 {"30:failed_to_load Network error"},
                 false,
                 {"30:failed_to_load Network error"}},
        ModeCase{AdNetworkMode::close,
                 {"30:loaded", "31:opened", "31:started", "32:closed"},
                 {"30:loaded"},
                 true,
                 {"30:loaded", "31:opening", "32:closed"}}),
    [](const auto& info) { return std::string(engine::to_string(info.param.mode)); });

// The mode that counts is the one in force when the network answers, so a
// script's first `ads fail` applies to the load the game made at start-up.
TEST(AdsNetworkMode, AppliesToAnswersHandedOverAfterTheChange) {
  AdsFixture f;
  record(f.ads->rewarded_video(), f.events);
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  f.frames(10);
  f.ads->set_network_mode(AdNetworkMode::fail);
  f.frames(30);
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"failed_to_load Network error"}));

  // nofill leaves nothing loading, so the next load after `ads fill` is answered.
  f.ads->set_network_mode(AdNetworkMode::nofill);
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  f.frames(60);
  f.ads->set_network_mode(AdNetworkMode::fill);
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  f.frames(30);
  EXPECT_EQ(f.events.names().back(), "loaded");
  EXPECT_TRUE(f.ads->rewarded_video().is_loaded());
}

TEST(AdsNetworkMode, UnreachableNetworkAndEmptyUnitFailWhateverTheMode) {
  struct Case {
    const char* name;
    bool reachable;
    const char* unit;
    const char* expected;
  };
  const Case cases[] = {
      {"offline", false, "unit/rewarded", "failed_to_load No network connection"},
      {"empty unit", true, "", "failed_to_load Invalid ad unit identifier"},
      {"online", true, "unit/rewarded", "loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture f;
    f.ads->set_reachability([&] { return c.reachable; });
    record(f.ads->rewarded_video(), f.events);
    f.ads->rewarded_video().load(plain_request(), c.unit);
    f.frames(30);
    EXPECT_EQ(f.events.names(), (std::vector<std::string>{c.expected}));
  }
}

}  // namespace

// The SDK's plain parts: requests, sizes, event subscriptions, and what a
// second load does.
#include <gtest/gtest.h>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_size.h"
#include "engine/config/settings.h"
#include "tests/engine/ads/ads_test_support.h"

namespace {

using namespace ads_test;

// Checks the plain value types and the load rules of the simulated adverts without any real
// network. The builder, size and event tests work on objects alone, while the SimulatedAds tests
// build an AdsFixture, subscribe an event log first, then load, show and step frames. Events reach
// the log only as frames are stepped, so a test that reads it straight after a call sees nothing
// new. With the fixture's default latency a load needs 30 frames, which is why most waits here are
// 60.
TEST(AdRequestBuilder, BuildsWhatTheGameAsksFor) {
  // Repeated calls follow two different rules. A test device added twice is kept once, at its
  // first position, so three calls leave two entries. An extra added twice under one key keeps the
  // last value, so "000000" gives way to "9B30FF" and one entry remains.
  const engine::AdRequest request = engine::AdRequestBuilder()
                                        .add_test_device(engine::kSimulatorTestDevice)
                                        .add_test_device("3FF67A9CEC5E0C29F13B039711140288")
                                        .add_test_device(engine::kSimulatorTestDevice)
                                        .add_keyword("game")
                                        .tag_for_child_directed_treatment(false)
                                        .add_extra("color_bg", "000000")
                                        .add_extra("color_bg", "9B30FF")
                                        .build();
  EXPECT_EQ(request.test_devices,
            (std::vector<std::string>{engine::kSimulatorTestDevice, "3FF67A9CEC5E0C29F13B039711140288"}));
  EXPECT_EQ(request.keywords, (std::vector<std::string>{"game"}));
  // The flag has three states: unset, true and false. An explicit false must survive as a value,
  // and the assertion stops the test before an empty optional is dereferenced on the next line.
  ASSERT_TRUE(request.child_directed.has_value());
  EXPECT_FALSE(*request.child_directed);
  ASSERT_NE(request.extra("color_bg"), nullptr);
  EXPECT_EQ(*request.extra("color_bg"), "9B30FF");
  EXPECT_EQ(request.extras.size(), 1u);
  // A missing key gives a null pointer, not an empty string, so callers must test the result
  // before they dereference it.
  EXPECT_EQ(request.extra("missing"), nullptr);

  const engine::AdRequest plain = engine::AdRequestBuilder().build();
  EXPECT_TRUE(plain.test_devices.empty());
  EXPECT_FALSE(plain.child_directed.has_value());
}

TEST(AdSize, ResolvesToPixelsOnTheScreen) {
  // One row of the table. The sizes go in as dp and the expected result is in pixels, so each
  // expected number is a dp value times the screen's scale.
  struct Case {
    const char* name;
    engine::AdSize size;
    engine::ScreenMetrics screen;
    engine::PixelSize expected;
  };
  const engine::ScreenMetrics phone{1080, 1920, 3.0};       // 360 x 640 dp
  const engine::ScreenMetrics landscape{1920, 1080, 3.0};   // 640 x 360 dp
  const engine::ScreenMetrics tablet{1600, 2560, 2.0};      // 800 x 1280 dp
  // Worked rows: the standard banner is 320 x 50 dp, which at 3 px per dp is 960 x 150. Full width
  // on the phone gives 54 dp, 15% of 360, hence 162 px. At 300 dp wide the same share would be 45
  // dp, yet 150 px is expected, which is the 50 dp minimum. The last row asks for 500 dp on a 360
  // dp screen: the width is cut to 1080 px while the height stays 60 dp, or 180 px.
  const Case cases[] = {
      {"standard banner", engine::AdSize::banner(), phone, {960, 150}},
      {"smart banner, phone", engine::AdSize::smart_banner(), phone, {1080, 150}},
      {"smart banner, tablet", engine::AdSize::smart_banner(), tablet, {1600, 180}},
      {"adaptive full width, phone",
       engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth), phone, {1080, 162}},
      {"adaptive full width, tablet: capped at 90 dp",
       engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth), tablet, {1600, 180}},
      {"adaptive full width, landscape: at least 50 dp",
       engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth), landscape, {1920, 162}},
      {"adaptive 300 dp", engine::AdSize::anchored_adaptive(engine::AdOrientation::portrait, 300), phone, {900, 150}},
      {"wider than the screen is cut to it", engine::AdSize{engine::AdSize::Kind::fixed, 500, 60, {}}, phone,
       {1080, 180}},
  };
  for (const auto& c : cases) {
    // Puts the row's name into any failure message, since the loop reports the same two source
    // lines for all rows.
    SCOPED_TRACE(c.name);
    const engine::PixelSize px = engine::resolve_banner_size(c.size, c.screen);
    EXPECT_EQ(px.width, c.expected.width);
    EXPECT_EQ(px.height, c.expected.height);
  }
}

// Subscriptions are told apart by id, not by handler. The same handler subscribed twice holds two
// places in the list, and removing the one between them leaves both.
TEST(AdEvent, SubscribersRunInOrderAndTwiceWhenSubscribedTwice) {
  engine::AdEvent<int> event;
  std::vector<std::string> calls;
  auto handler = [&](int v) { calls.push_back("h" + std::to_string(v)); };
  event.subscribe(handler);
  const auto second = event.subscribe([&](int v) { calls.push_back("g" + std::to_string(v)); });
  event.subscribe(handler);
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"h1", "g1", "h1"}));
  EXPECT_TRUE(event.unsubscribe(second));
  // An id works once. Removing it again reports false and changes nothing, so the two "h"
  // subscriptions still run below.
  EXPECT_FALSE(event.unsubscribe(second));
  calls.clear();
  event.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"h2", "h2"}));
}

TEST(AdEvent, HandlersMayEditTheListWhileItIsRaised) {
  engine::AdEvent<> event;
  std::vector<std::string> calls;
  // Declared before the first handler and captured by reference, because the id exists only after
  // the second subscribe. By the time the event is raised it holds the real id.
  engine::AdEvent<>::Id later = 0;
  event.subscribe([&] {
    calls.push_back("first");
    event.unsubscribe(later);                             // removed before its turn: skipped
    event.subscribe([&] { calls.push_back("added"); });  // added now: runs from the next raise
  });
  later = event.subscribe([&] { calls.push_back("later"); });
  event.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // In this second raise the first handler again removes an id that is already gone, and adds one
  // more subscriber. That newcomer waits for a third raise, so "added" appears once here, not
  // twice.
  event.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// The second load comes 10 frames into a 30-frame wait. If it were queued, a second "loaded" would
// show up within the next 60 frames; if it restarted the wait, the count alone would not reveal
// it.
TEST(SimulatedAds, ASecondLoadWhileLoadingOrShowingIsIgnored) {
  AdsFixture f;
  auto& video = f.ads->rewarded_video();
  record(video, f.events);
  video.load(plain_request(), "unit/rewarded");
  f.frames(10);
  video.load(plain_request(), "unit/rewarded");
  f.frames(60);
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"loaded"}));
  video.show();
  // The video runs for 5 seconds, so it is still showing for all of the 60 frames that follow. An
  // accepted load would have finished by then and added another "loaded".
  video.load(plain_request(), "unit/rewarded");
  f.frames(60);
  EXPECT_FALSE(video.is_loaded());
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"loaded", "opened", "started"}));
}

// A show without an advert leaves a line in the log as its only trace: no overlay appears and no
// event is raised, even after a second of frames.
TEST(SimulatedAds, ShowWithNothingLoadedDoesNothing) {
  AdsFixture f;
  record(f.ads->rewarded_video(), f.events);
  f.ads->rewarded_video().show();
  f.frames(60);
  EXPECT_FALSE(f.ads->video_overlay().visible);
  EXPECT_TRUE(f.events.lines.empty());
  EXPECT_TRUE(f.log.contains("rewarded video show ignored"));
}

// Records are made when load is called, in call order and across advert kinds. No frame passes
// after the two loads, so neither has finished when the list is read.
TEST(SimulatedAds, RecordsEveryLoadWithItsRequest) {
  AdsFixture f;
  f.frames(3);
  f.ads->rewarded_video().load(engine::AdRequestBuilder().add_keyword("game").build(), "unit/rewarded");
  auto banner = f.ads->create_banner("unit/banner", engine::AdSize::banner(), engine::AdPosition::bottom);
  banner->load(plain_request());
  ASSERT_EQ(f.ads->load_records().size(), 2u);
  const engine::AdLoadRecord& first = f.ads->load_records()[0];
  EXPECT_EQ(first.kind, "rewarded_video");
  EXPECT_EQ(first.unit_id, "unit/rewarded");
  EXPECT_EQ(first.request.keywords, (std::vector<std::string>{"game"}));
  // Three frames were stepped before the load, so the recorded time is 3/60 = 0.05 s of game time.
  // The tolerance allows for rounding in the sum.
  EXPECT_NEAR(first.game_time, 3 * kFrame, 1e-12);
  EXPECT_EQ(f.ads->load_records()[1].kind, "banner");
}

TEST(SimulatedAds, OptionsComeFromTheSettings) {
  engine::AdSettings settings;
  settings.latency_seconds = 0.25;
  settings.video_seconds = 2.0;
  settings.network_mode = engine::AdNetworkMode::close;
  settings.auto_viewer = true;
  AdsFixture f(engine::simulated_ads_options(settings));
  EXPECT_EQ(f.ads->network_mode(), engine::AdNetworkMode::close);
  EXPECT_TRUE(f.ads->auto_viewer());
  record(f.ads->rewarded_video(), f.events);
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  // 0.25 s at 60 frames per second is 15 frames, so the log line must carry frame 15. With the
  // fixture's own default of 0.5 s nothing would have arrived yet.
  f.frames(15);
  EXPECT_EQ(f.events.lines, (std::vector<std::string>{"15:loaded"}));
}

}  // namespace

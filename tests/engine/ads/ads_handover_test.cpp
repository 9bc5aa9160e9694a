// Advert events are raised on the SDK's worker thread and reach the game's
// handlers only on the main thread, in order, when the engine runs the
// queue between frames, on the same frame every run.
#include <gtest/gtest.h>

#include "tests/engine/ads/ads_test_support.h"

namespace {

using namespace ads_test;

TEST(AdsHandOver, EventsAreRaisedOnTheWorkerAndHandledOnTheMainThreadBetweenFrames) {
  AdsFixture f;
  engine::RewardedVideoAd& video = f.ads->rewarded_video();
  record(video, f.events);
  f.ads->set_auto_viewer(true);
  video.load(plain_request(), "unit/rewarded");

  // 0.5 s of game time is 30 frames: nothing reaches the queue before.
  for (int i = 0; i < 29; ++i) f.frame();
  EXPECT_TRUE(f.raises.snapshot().empty());
  EXPECT_FALSE(video.is_loaded());

  // The 30th pump hands the answer over; the handler waits for the queue.
  f.ads->pump(kFrame);
  EXPECT_TRUE(video.is_loaded());
  EXPECT_EQ(f.queue.pending(), 1u);
  EXPECT_TRUE(f.events.lines.empty()) << "a handler ran inside pump()";
  ++f.events.frame;
  f.queue.run_pending();
  EXPECT_EQ(f.events.lines, (std::vector<std::string>{"30:loaded"}));

  video.show();
  f.frames(400);

  const std::vector<std::string> expected_events = {"loaded", "opened", "started", "rewarded coins 10", "closed"};
  EXPECT_EQ(f.events.names(), expected_events);
  for (const auto& id : f.events.handler_threads) EXPECT_EQ(id, std::this_thread::get_id());

  const auto raised = f.raises.snapshot();
  ASSERT_EQ(raised.size(), expected_events.size());
  const std::vector<std::string> raised_names = {"rewarded_video.loaded", "rewarded_video.opened",
                                                 "rewarded_video.started", "rewarded_video.rewarded",
                                                 "rewarded_video.closed"};
  for (std::size_t i = 0; i < raised.size(); ++i) {
    EXPECT_EQ(raised[i].first, raised_names[i]);
    EXPECT_EQ(raised[i].second, f.ads->worker_thread_id());
    EXPECT_NE(raised[i].second, std::this_thread::get_id());
  }
}

// Headless scripts depend on it: the same inputs put every event on the same frame.
TEST(AdsHandOver, EventsLandOnTheSameFramesEveryRun) {
  auto run = [] {
    AdsFixture f;
    f.ads->set_auto_viewer(true);
    record(f.ads->rewarded_video(), f.events);
    auto banner = f.ads->create_banner("unit/banner", engine::AdSize::current_orientation_anchored_adaptive(
                                                          engine::AdSize::kFullWidth),
                                       engine::AdPosition::bottom);
    banner->on_loaded.subscribe([&] { f.events.add("banner loaded"); });
    auto interstitial = f.ads->create_interstitial("unit/interstitial");
    interstitial->on_closed.subscribe([&] { f.events.add("interstitial closed"); });
    f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
    f.frames(10);
    banner->load(plain_request());
    interstitial->load(plain_request());
    for (int i = 0; i < 600; ++i) {
      if (f.ads->rewarded_video().is_loaded()) f.ads->rewarded_video().show();
      if (f.events.frame == 400 && interstitial->is_loaded()) interstitial->show();
      f.frame();
    }
    return f.events.lines;
  };
  const auto first = run();
  EXPECT_EQ(first.front(), "30:loaded");
  EXPECT_EQ(first[1], "31:opened");
  for (int i = 0; i < 20; ++i) ASSERT_EQ(run(), first) << "run " << i;
}

TEST(AdsHandOver, EventsOfADestroyedAdvertAreDropped) {
  AdsFixture f;
  auto banner = f.ads->create_banner("unit/banner", engine::AdSize::banner(), engine::AdPosition::bottom);
  record_common(*banner, f.events);
  banner->load(plain_request());
  f.frames(29);
  f.ads->pump(kFrame);  // the loaded event is now in the queue...
  ASSERT_EQ(f.queue.pending(), 1u);
  banner.reset();  // ...and its banner goes away before the queue runs
  f.queue.run_pending();
  EXPECT_TRUE(f.events.lines.empty());
}

TEST(AdsHandOver, QueuedEventsOutliveTheSdkHarmlessly) {
  AdsFixture f;
  record(f.ads->rewarded_video(), f.events);
  auto interstitial = f.ads->create_interstitial("unit/interstitial");
  record_common(*interstitial, f.events);
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  interstitial->load(plain_request());
  f.frames(29);
  f.ads->pump(kFrame);
  ASSERT_EQ(f.queue.pending(), 2u);
  f.ads.reset();  // a relaunch tears the SDK down between frames
  f.queue.run_pending();
  EXPECT_TRUE(f.events.lines.empty());
  // The interstitial outlived its SDK: its calls do nothing.
  interstitial->load(plain_request());
  interstitial->show();
  EXPECT_FALSE(interstitial->is_loaded());
}

TEST(AdsHandOver, InitializeCompletesLaterOnTheMainThread) {
  AdsFixture f;
  std::vector<int> completed_on_frame;
  f.ads->initialize([&](const engine::InitializationStatus& status) {
    EXPECT_FALSE(status.adapters.empty());
    completed_on_frame.push_back(f.events.frame);
  });
  f.ads->initialize([&](const engine::InitializationStatus&) { completed_on_frame.push_back(-f.events.frame); });
  EXPECT_TRUE(completed_on_frame.empty());
  f.frames(40);
  EXPECT_EQ(completed_on_frame, (std::vector<int>{30, -30}));
  EXPECT_TRUE(f.ads->initialized());
  // Once started, a new call still answers from the queue, not from inside the call.
  f.ads->initialize([&](const engine::InitializationStatus&) { completed_on_frame.push_back(f.events.frame); });
  EXPECT_EQ(completed_on_frame.size(), 2u);
  f.frame();
  EXPECT_EQ(completed_on_frame.back(), 41);
}

// Many adverts and many frames at once: run under -DGYMTAP_TSAN=ON this is
// where a race between the worker and the main thread would show.
TEST(AdsHandOver, BusyTrafficStaysOrderedPerAdvert) {
  AdsFixture f;
  f.ads->set_auto_viewer(true);
  std::vector<std::unique_ptr<engine::BannerAd>> banners;
  std::vector<EventLog> banner_events(8);
  for (int i = 0; i < 8; ++i) {
    banners.push_back(f.ads->create_banner("unit/banner", engine::AdSize::banner(), engine::AdPosition::top));
    record_common(*banners.back(), banner_events[i]);
  }
  EventLog video_events;
  record(f.ads->rewarded_video(), video_events);
  for (int frame = 0; frame < 3000; ++frame) {
    if (frame % 7 == 0) banners[frame % 8]->load(plain_request());
    if (frame % 500 == 250) f.ads->set_network_mode(engine::AdNetworkMode::fail);
    if (frame % 500 == 400) f.ads->set_network_mode(engine::AdNetworkMode::fill);
    auto& video = f.ads->rewarded_video();
    if (video.is_loaded()) video.show();
    else video.load(plain_request(), "unit/rewarded");
    f.frame();
  }
  int loaded = 0;
  for (const auto& events : banner_events)
    for (const auto& name : events.names()) loaded += name == "loaded";
  EXPECT_GT(loaded, 100);
  // Every opened video was closed before the next opened.
  int open = 0;
  for (const auto& name : video_events.names()) {
    if (name == "opened") {
      ASSERT_EQ(open++, 0);
    }
    if (name == "closed") {
      ASSERT_EQ(open--, 1);
    }
  }
}

}  // namespace

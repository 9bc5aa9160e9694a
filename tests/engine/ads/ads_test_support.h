/*
 * Runs the simulated adverts one 1/60 s frame at a time and records what comes out of them. A test
 * subscribes an EventLog with record or record_common, then loads, shows and steps an AdsFixture.
 * Each step pumps the ads and then empties the main-thread queue, where handlers run and add lines
 * marked with the frame number. A separate RaiseLog notes the thread on which each event was first
 * raised, so it can be compared with the thread that ran the handler.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ads_simulation.h"
#include "engine/ads/simulated_ads.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace ads_test {

inline constexpr double kFrame = 1.0 / 60.0;

// Events as handlers saw them: "frame:name", in arrival order.
struct EventLog {
  std::vector<std::string> lines;
  int frame = 0;
  // Grows together with lines: entry i is the thread that ran the handler for line i.
  std::vector<std::thread::id> handler_threads;

  void add(const std::string& name) {
    lines.push_back(std::to_string(frame) + ":" + name);
    handler_threads.push_back(std::this_thread::get_id());
  }
  // Names without frames.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    // Cuts at the first colon only, so a message that has colons of its own is kept whole.
    for (const auto& line : lines) out.push_back(line.substr(line.find(':') + 1));
    return out;
  }
};

// The handlers keep a reference to the log and are never unsubscribed, so the log must outlive any
// further event. Recording the same video twice would double each line.
inline void record(engine::RewardedVideoAd& video, EventLog& log) {
  video.on_loaded.subscribe([&] { log.add("loaded"); });
  video.on_failed_to_load.subscribe([&](const std::string& m) { log.add("failed_to_load " + m); });
  video.on_opened.subscribe([&] { log.add("opened"); });
  video.on_started.subscribe([&] { log.add("started"); });
  video.on_rewarded.subscribe([&](const engine::AdReward& r) {
    log.add("rewarded " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
  });
  video.on_closed.subscribe([&] { log.add("closed"); });
  video.on_left_application.subscribe([&] { log.add("left_application"); });
}

// Serves both banners and interstitials, which name their event on_opening where the rewarded
// video has on_opened.
template <class Ad>
void record_common(Ad& ad, EventLog& log) {
  ad.on_loaded.subscribe([&] { log.add("loaded"); });
  ad.on_failed_to_load.subscribe([&](const std::string& m) { log.add("failed_to_load " + m); });
  ad.on_opening.subscribe([&] { log.add("opening"); });
  ad.on_closed.subscribe([&] { log.add("closed"); });
  ad.on_left_application.subscribe([&] { log.add("left_application"); });
}

// Thread ids seen by the SDK when it raises events (called on its worker).
struct RaiseLog {
  // Guards raised, which is written on the worker and read by the test.
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> raised;

  // The returned function holds a pointer to this object, which must therefore stay alive as long
  // as the ads can raise events. The name is copied because a view need not outlast the call.
  std::function<void(std::string_view)> observer() {
    return [this](std::string_view event) {
      std::lock_guard lock(mutex);
      raised.emplace_back(std::string(event), std::this_thread::get_id());
    };
  }
  std::vector<std::pair<std::string, std::thread::id>> snapshot() {
    std::lock_guard lock(mutex);
    return raised;
  }
};

// An engine loop in miniature: one pump per frame, then the hand-over between frames.
class AdsFixture {
 public:
  explicit AdsFixture(engine::SimulatedAdsOptions options = defaults()) {
    log.set_stderr_level(engine::LogLevel::error);
    // Replaces any observer the caller had put in the options.
    options.on_worker_raise = raises.observer();
    ads = std::make_unique<engine::SimulatedAds>(std::move(options), queue, log);
  }

  // In frames: a load takes 30, a video 300, and an interstitial can be closed after 60.
  static engine::SimulatedAdsOptions defaults() {
    engine::SimulatedAdsOptions options;
    options.latency_seconds = 0.5;
    options.video_seconds = 5.0;
    options.interstitial_close_seconds = 1.0;
    return options;
  }

  void frame() {
    // Counted first, so the first step is frame 1. The queue runs after the pump so that events
    // raised in a frame are handled in that same frame.
    ++events.frame;
    ads->pump(kFrame);
    queue.run_pending();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  engine::Log log;
  engine::MainThreadQueue queue;
  RaiseLog raises;
  EventLog events;
  // Declared last and so destroyed first, while the queue, the logs and the observer it was given
  // still exist.
  std::unique_ptr<engine::SimulatedAds> ads;
};

inline engine::AdRequest plain_request() { return engine::AdRequestBuilder().build(); }

}  // namespace ads_test

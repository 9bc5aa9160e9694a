/*
 * Plays rewarded-video rounds against the simulated SDK and checks that what the handlers saw on
 * the main thread matches what the worker raised. The loaded and closed handlers record their
 * event and set want_show or want_load; the loop acts on those flags, then pumps the SDK and the
 * queue, which brings the next events. Once the time is up the round in progress is finished, the
 * SDK is destroyed, and only then are the two lists compared.
 */
#include "tests/harness/adverts/advert_traffic.h"

#include <array>
#include <memory>

#include "engine/ads/simulated_ads.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace harness {

namespace {

using Clock = std::chrono::steady_clock;

// The order one round of a rewarded video goes through.
constexpr std::array<const char*, 5> kRound = {"rewarded_video.loaded", "rewarded_video.opened",
                                               "rewarded_video.started", "rewarded_video.rewarded",
                                               "rewarded_video.closed"};

// Events as the worker raised them; the worker appends, the main thread reads at the end.
class RaisedEvents final {
 public:
  void add(std::string_view name) {
    std::lock_guard lock(mutex_);
    names_.emplace_back(name);
  }
  // Hands back a copy made under the lock; the list itself stays as it was.
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return names_;
  }
  // Polled by the drain loop while the worker may still be appending, hence the lock.
  std::size_t size() {
    std::lock_guard lock(mutex_);
    return names_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> names_;
};

}  // namespace

AdvertTraffic::Result AdvertTraffic::run(const Settings& settings) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::MainThreadQueue queue;
  RaisedEvents raised;
  engine::SimulatedAdsOptions options;
  options.latency_seconds = 0.0;
  options.video_seconds = 0.0;
  options.auto_viewer = true;
  options.on_worker_raise = [&raised](std::string_view event) { raised.add(event); };
  if (!settings.wait_for_worker) options.handover_limit = std::chrono::milliseconds(0);
  // Held by pointer so that it can be destroyed before the results are read; the queue and the
  // raised list it uses are declared earlier and outlive it.
  auto ads = std::make_unique<engine::SimulatedAds>(std::move(options), queue, log);

  Result result;
  const std::thread::id main_thread = std::this_thread::get_id();
  std::vector<std::string> handled;
  engine::RewardedVideoAd& video = ads->rewarded_video();
  bool want_load = true, want_show = false;
  auto seen = [&](const char* name) {
    if (std::this_thread::get_id() != main_thread) result.faults.push_back(std::string(name) + " handled off the main thread");
    handled.emplace_back(name);
  };
  // The game's way: a loaded video is shown, a closed one asks for the next.
  video.on_loaded.subscribe([&] {
    seen(kRound[0]);
    want_show = true;
  });
  video.on_opened.subscribe([&] { seen(kRound[1]); });
  video.on_started.subscribe([&] { seen(kRound[2]); });
  video.on_rewarded.subscribe([&](const engine::AdReward&) {
    seen(kRound[3]);
    ++result.rewards;
  });
  video.on_closed.subscribe([&] {
    seen(kRound[4]);
    want_load = true;
  });
  video.on_failed_to_load.subscribe([&](const std::string& why) { result.faults.push_back("load failed: " + why); });

  const engine::AdRequest request = engine::AdRequestBuilder().build();
  const auto start = Clock::now();
  const auto end = start + settings.duration;
  auto pump = [&] {
    ads->pump(1.0 / 60.0);
    queue.run_pending();
    ++result.pumps;
  };
  for (auto now = start; now < end; now = Clock::now()) {
    const double elapsed = std::chrono::duration<double>(now - start).count();
    // Pacing goes by handled events: half a second in at 1000 a second, 500 handled events make
    // the loop sleep 100 microseconds without pumping.
    if (static_cast<double>(handled.size()) >= elapsed * settings.events_per_second) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      continue;
    }
    if (want_load) {
      want_load = false;
      video.load(request, "unit/rewarded");
    } else if (want_show && video.is_loaded()) {
      want_show = false;
      ++result.shows;
      video.show();
    }
    pump();
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Whatever is still on its way: a video mid-round finishes its round.
  for (const auto drain_until = Clock::now() + std::chrono::seconds(10);
       Clock::now() < drain_until && (handled.size() < raised.size() || handled.size() % kRound.size() != 0);) {
    // Shows a video already loaded but asks for no new one, so 7 handled events run on to 10 and
    // the count stops at a whole round.
    if (want_show && video.is_loaded()) {
      want_show = false;
      ++result.shows;
      video.show();
    }
    pump();
  }
  ads.reset();  // joins the worker
  // Runs what the worker queued before it was joined; after this neither list can grow.
  queue.run_pending();

  const std::vector<std::string> raised_names = raised.take();
  result.raised = static_cast<std::int64_t>(raised_names.size());
  result.handled = static_cast<std::int64_t>(handled.size());
  if (handled != raised_names) {
    std::size_t i = 0;
    while (i < handled.size() && i < raised_names.size() && handled[i] == raised_names[i]) ++i;
    result.faults.push_back("handled events differ from raised ones from event " + std::to_string(i) + " (" +
                            std::to_string(handled.size()) + " handled, " + std::to_string(raised_names.size()) +
                            " raised)");
  }
  // Checks the order itself, which matching lists alone do not prove: event 7 must be
  // rewarded_video.started, as 7 % 5 is 2.
  for (std::size_t i = 0; i < handled.size(); ++i) {
    if (handled[i] != kRound[i % kRound.size()]) {
      result.faults.push_back("event " + std::to_string(i) + " is " + handled[i] + ", expected " +
                              kRound[i % kRound.size()]);
      // One missing event would shift all later ones, so the first mismatch is enough.
      break;
    }
  }
  if (result.rewards != result.shows)
    result.faults.push_back(std::to_string(result.shows) + " videos shown but " + std::to_string(result.rewards) +
                            " rewards handled");
  return result;
}

}  // namespace harness

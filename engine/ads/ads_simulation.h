#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ad_overlays.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_scheduler.h"
#include "engine/ads/ad_slot.h"
#include "engine/ads/ad_worker.h"
#include "engine/ads/fullscreen_viewer.h"
#include "engine/ads/simulated_ads_options.h"

namespace engine {

class Log;
class MainThreadQueue;

// A load the game asked for, as the network received it.
struct AdLoadRecord {
  std::string kind;  // "rewarded_video", "banner", "interstitial"
  std::string unit_id;
  AdRequest request;
  double game_time = 0.0;
};

// A banner as the screen sees it. Shared by the banner object and the simulation.
struct BannerPlacement {
  AdPosition position = AdPosition::bottom;
  PixelSize size;
  std::shared_ptr<AdSlot> slot;
  bool hidden = false;             // main thread only
  std::function<void()> on_press;  // main thread only; set by the banner
};

// The state behind SimulatedAds, shared with the advert objects it hands out
// (they hold it weakly, so an advert that outlives the SDK does nothing).
// Main thread, except where a comment says otherwise.
class AdsSimulation final {
 public:
  AdsSimulation(SimulatedAdsOptions options, MainThreadQueue& queue, Log& log);
  ~AdsSimulation();
  AdsSimulation(const AdsSimulation&) = delete;
  AdsSimulation& operator=(const AdsSimulation&) = delete;

  const SimulatedAdsOptions& options() const { return options_; }
  Log& log() { return log_; }
  const EventPoster& poster() const { return poster_; }
  double now() const { return scheduler_.now(); }

  void pump(double dt_seconds);
  void schedule(double delay_seconds, AdScheduler::Work work) { scheduler_.schedule(delay_seconds, std::move(work)); }
  // Asks the network for an advert; the answer settles `slot` on the worker and
  // raises the loaded or failed event through the given main-thread callbacks.
  void schedule_load(std::string kind, std::string unit_id, const AdRequest& request, std::shared_ptr<AdSlot> slot,
                     std::weak_ptr<const void> life, std::function<void()> raise_loaded,
                     std::function<void(const std::string&)> raise_failed);

  AdNetworkMode network_mode() const { return mode_; }
  void set_network_mode(AdNetworkMode mode) { mode_ = mode; }
  bool auto_viewer() const { return auto_viewer_; }
  void set_auto_viewer(bool on) { auto_viewer_ = on; }
  void set_reachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

  FullScreenViewer& viewer() { return viewer_; }
  const FullScreenViewer& viewer() const { return viewer_; }

  void add_banner(std::shared_ptr<BannerPlacement> placement);
  BannerStrip banner_strip(ScreenEdge edge) const;
  void banner_pressed(ScreenEdge edge);

  const std::vector<AdLoadRecord>& load_records() const { return load_records_; }
  std::thread::id worker_thread_id() const { return worker_.id(); }

 private:
  void hand_over();
  std::vector<std::shared_ptr<BannerPlacement>> live_banners(ScreenEdge edge) const;

  SimulatedAdsOptions options_;
  Log& log_;
  // Events still queued when the SDK goes (a relaunch) are dropped with it.
  std::shared_ptr<const char> life_ = std::make_shared<const char>('a');
  EventPoster poster_;
  AdScheduler scheduler_;
  FullScreenViewer viewer_;
  AdNetworkMode mode_;
  bool auto_viewer_;
  std::function<bool()> reachable_;
  std::vector<std::shared_ptr<BannerPlacement>> banners_;
  std::vector<AdLoadRecord> load_records_;
  bool warned_slow_worker_ = false;
  AdWorker worker_;  // last, so it is joined before anything its jobs touch goes away
};

}  // namespace engine

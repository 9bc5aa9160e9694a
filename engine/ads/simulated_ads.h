#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/ads/ad_overlays.h"
#include "engine/ads/ads_sdk.h"
#include "engine/ads/simulated_ads_options.h"

namespace engine {

class AdsSimulation;
class Log;
class MainThreadQueue;
class SimulatedRewardedVideo;
struct AdLoadRecord;

// Our advertising network: answers loads after a latency counted in game time,
// raises the events on its own worker thread and hands them to the main thread
// through the MainThreadQueue, and keeps the state of its on-screen adverts for
// the renderer. The engine calls pump() once per frame and the queue's
// run_pending() between frames; handlers then run there, in order.
class SimulatedAds final : public AdsSdk {
 public:
  SimulatedAds(SimulatedAdsOptions options, MainThreadQueue& queue, Log& log);
  ~SimulatedAds() override;
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  void initialize(std::function<void(const InitializationStatus&)> on_complete) override;
  RewardedVideoAd& rewarded_video() override;
  std::unique_ptr<BannerAd> create_banner(std::string unit_id, AdSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> create_interstitial(std::string unit_id) override;

  // Main thread, once per frame: advances game time, runs the simulated
  // viewer, and hands the requests now due to the worker, waiting until it
  // has raised their events so they reach the queue on the same frame every run.
  void pump(double dt_seconds);
  double game_time() const;
  const SimulatedAdsOptions& options() const;

  // What the network does with answers handed over from now on; the `ads` script command.
  void set_network_mode(AdNetworkMode mode);
  AdNetworkMode network_mode() const;
  void set_auto_viewer(bool on);
  bool auto_viewer() const;
  // Internet reachability; while it reports false every load fails. Unset: always reachable.
  void set_reachability(std::function<bool()> reachable);
  bool initialized() const { return initialized_; }

  // Overlays for the renderer and the input model.
  VideoOverlay video_overlay() const;
  void video_close_pressed();
  InterstitialOverlay interstitial_overlay() const;
  void interstitial_close_pressed();
  void fullscreen_ad_pressed();  // a tap on the advert itself: the viewer leaves the game
  BannerStrip banner_strip(ScreenEdge edge = ScreenEdge::bottom) const;
  void banner_pressed(ScreenEdge edge = ScreenEdge::bottom);

  // Every load asked for so far, oldest first.
  const std::vector<AdLoadRecord>& load_records() const;
  std::thread::id worker_thread_id() const;

 private:
  std::shared_ptr<AdsSimulation> simulation_;
  std::unique_ptr<SimulatedRewardedVideo> rewarded_video_;
  std::shared_ptr<const char> life_ = std::make_shared<const char>('s');
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<std::function<void(const InitializationStatus&)>> waiting_for_init_;
};

}  // namespace engine

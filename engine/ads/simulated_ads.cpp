/*
 * Front door to the simulated network: it owns the simulation and the rewarded video, makes
 * banners and interstitials on request, and forwards the rest. Adverts get only a weak reference
 * to the simulation, so one that outlives this object can no longer load. Initialization answers
 * travel like advert events: a scheduled handler posts the callback to the main thread.
 * Full-screen state is read from the one shared viewer, so the video and interstitial calls first
 * check which kind is showing.
 */
#include "engine/ads/simulated_ads.h"

#include <utility>

#include "engine/ads/ads_simulation.h"
#include "engine/ads/simulated_banner.h"
#include "engine/ads/simulated_interstitial.h"
#include "engine/ads/simulated_rewarded_video.h"
#include "engine/core/log.h"

namespace engine {

// The simulation is built first because the video is constructed with a reference to it; the
// members must stay declared in that order.
SimulatedAds::SimulatedAds(SimulatedAdsOptions options, MainThreadQueue& queue, Log& log)
    : simulation_(std::make_shared<AdsSimulation>(std::move(options), queue, log)),
      rewarded_video_(std::make_unique<SimulatedRewardedVideo>(simulation_)) {}

// The video goes first: it lets go of the viewer while the simulation still exists.
SimulatedAds::~SimulatedAds() { rewarded_video_.reset(); }

// Callers that arrive before the answer share one request; each later caller gets its own, with no
// latency.
void SimulatedAds::initialize(std::function<void(const InitializationStatus&)> on_complete) {
  if (initialized_) {
    // Already started: the callback still comes later, never from inside this call.
    simulation_->schedule(0.0, [poster = simulation_->poster(), life = std::weak_ptr<const void>(life_),
                                on_complete = std::move(on_complete)](const NetworkAnswer&) {
      poster.post("sdk.initialized", life, [on_complete] {
        if (on_complete) on_complete(InitializationStatus{{{"simulated", true, "ready"}}});
      });
    });
    return;
  }
  waiting_for_init_.push_back(std::move(on_complete));
  if (initializing_) return;
  initializing_ = true;
  simulation_->schedule(simulation_->options().latency_seconds, [poster = simulation_->poster(),
                                                                 life = std::weak_ptr<const void>(life_),
                                                                 this](const NetworkAnswer&) {
    // The flags change in the posted callback, so initialized() stays false until the queue runs
    // it, even after the network has answered.
    poster.post("sdk.initialized", life, [this] {
      initialized_ = true;
      initializing_ = false;
      // The list is emptied and initialized_ is set before the callbacks run, so one that calls
      // initialize() again takes the early path instead of growing the list being walked.
      auto waiting = std::move(waiting_for_init_);
      waiting_for_init_.clear();
      const InitializationStatus status{{{"simulated", true, "ready"}}};
      for (auto& callback : waiting)
        if (callback) callback(status);
    });
  });
}

RewardedVideoAd& SimulatedAds::rewarded_video() { return *rewarded_video_; }

std::unique_ptr<BannerAd> SimulatedAds::create_banner(std::string unit_id, AdSize size, AdPosition position) {
  // Pixels are fixed here from the screen options; the banner keeps this size for life.
  const PixelSize pixels = resolve_banner_size(size, simulation_->options().screen);
  return std::make_unique<SimulatedBanner>(simulation_, std::move(unit_id), position, pixels);
}

std::unique_ptr<InterstitialAd> SimulatedAds::create_interstitial(std::string unit_id) {
  return std::make_unique<SimulatedInterstitial>(simulation_, std::move(unit_id));
}

void SimulatedAds::pump(double dt_seconds) { simulation_->pump(dt_seconds); }
double SimulatedAds::game_time() const { return simulation_->now(); }
const SimulatedAdsOptions& SimulatedAds::options() const { return simulation_->options(); }

void SimulatedAds::set_network_mode(AdNetworkMode mode) {
  if (mode != simulation_->network_mode()) simulation_->log().info(std::string("ads: network mode ") + to_string(mode));
  simulation_->set_network_mode(mode);
}

AdNetworkMode SimulatedAds::network_mode() const { return simulation_->network_mode(); }
void SimulatedAds::set_auto_viewer(bool on) { simulation_->set_auto_viewer(on); }
bool SimulatedAds::auto_viewer() const { return simulation_->auto_viewer(); }
void SimulatedAds::set_reachability(std::function<bool()> reachable) {
  simulation_->set_reachability(std::move(reachable));
}

VideoOverlay SimulatedAds::video_overlay() const {
  const FullScreenViewer& viewer = simulation_->viewer();
  // With nothing showing, kind() is empty and differs from both kinds, so the default overlay is
  // returned.
  if (viewer.kind() != FullScreenViewer::Kind::video) return {};
  return VideoOverlay{true, viewer.seconds_left(), viewer.countdown_done()};
}

void SimulatedAds::video_close_pressed() {
  // A press meant for the video must not close an interstitial, which shares the viewer.
  if (simulation_->viewer().kind() == FullScreenViewer::Kind::video) simulation_->viewer().close_pressed();
}

InterstitialOverlay SimulatedAds::interstitial_overlay() const {
  const FullScreenViewer& viewer = simulation_->viewer();
  if (viewer.kind() != FullScreenViewer::Kind::interstitial) return {};
  return InterstitialOverlay{true, viewer.countdown_done(), viewer.seconds_left()};
}

void SimulatedAds::interstitial_close_pressed() {
  if (simulation_->viewer().kind() == FullScreenViewer::Kind::interstitial) simulation_->viewer().close_pressed();
}

// No kind check: the tap goes to whichever advert is showing, and nowhere when the viewer is idle.
void SimulatedAds::fullscreen_ad_pressed() { simulation_->viewer().clicked(); }

BannerStrip SimulatedAds::banner_strip(ScreenEdge edge) const { return simulation_->banner_strip(edge); }
void SimulatedAds::banner_pressed(ScreenEdge edge) { simulation_->banner_pressed(edge); }

const std::vector<AdLoadRecord>& SimulatedAds::load_records() const { return simulation_->load_records(); }
std::thread::id SimulatedAds::worker_thread_id() const { return simulation_->worker_thread_id(); }

}  // namespace engine

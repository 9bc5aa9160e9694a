/*
 * Turns the callbacks of advert_ into the interstitial's events. A successful show posts the
 * opening event, and the viewer later calls finish(), or clicked() on a tap. These go out through
 * post_soon, so handlers run later on the main thread and not inside the call.
 */
#include "engine/ads/simulated_interstitial.h"

namespace engine {

SimulatedInterstitial::SimulatedInterstitial(std::weak_ptr<AdsSimulation> simulation, std::string unit_id)
    : unit_id_(std::move(unit_id)), advert_(std::move(simulation), {"interstitial", "interstitial", "none loaded"}, 'i') {}

SimulatedInterstitial::~SimulatedInterstitial() { destroy(); }

void SimulatedInterstitial::destroy() { advert_.destroy(); }

void SimulatedInterstitial::load(const AdRequest& request) {
  advert_.load(
      unit_id_, request, [this] { on_loaded.raise(); },
      [this](const std::string& message) { on_failed_to_load.raise(message); });
}

bool SimulatedInterstitial::is_loaded() const { return advert_.is_loaded(); }

void SimulatedInterstitial::show() {
  if (!advert_.begin_show(
          FullScreenViewer::Kind::interstitial, &SimulatedAdsOptions::interstitial_close_seconds,
          [this](bool) { finish(); }, [this] { clicked(); }))
    return;
  // Reached only when the show began, so a refused show raises no opening event.
  advert_.post_soon([this](const EventPoster& poster, const std::weak_ptr<const void>& life) {
    poster.post("interstitial.opening", life, [this] { on_opening.raise(); });
  });
}

void SimulatedInterstitial::finish() {
  // Ends the show before the closed event is posted, so an on_closed handler can load the next
  // advert; a slot still showing refuses loads.
  advert_.end_show();
  advert_.post_soon([this](const EventPoster& poster, const std::weak_ptr<const void>& life) {
    poster.post("interstitial.closed", life, [this] { on_closed.raise(); });
  });
}

void SimulatedInterstitial::clicked() {
  advert_.post_soon([this](const EventPoster& poster, const std::weak_ptr<const void>& life) {
    poster.post("interstitial.left_application", life, [this] { on_left_application.raise(); });
  });
}

}  // namespace engine

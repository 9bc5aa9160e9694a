/*
 * Carries one interstitial through load, show and close. The slot tracks whether an advert is
 * loaded, the simulation's viewer runs it on screen, and finish() and clicked() are the viewer's
 * way back here. Events are scheduled and then posted with a weak life token, so handlers run
 * later from the queue, not inside show() or finish().
 */
#include "engine/ads/simulated_interstitial.h"

#include "engine/ads/ads_simulation.h"
#include "engine/core/log.h"

namespace engine {

SimulatedInterstitial::SimulatedInterstitial(std::weak_ptr<AdsSimulation> simulation, std::string unit_id)
    : simulation_(std::move(simulation)), unit_id_(std::move(unit_id)) {}

SimulatedInterstitial::~SimulatedInterstitial() { destroy(); }

// Also run by the destructor; the reset token makes a second call return at once.
void SimulatedInterstitial::destroy() {
  if (!life_) return;
  slot_->destroy();
  // Must come before the reset: the viewer finds this advert's overlay by comparing the token.
  if (auto sim = simulation_.lock()) sim->viewer().drop(life_);
  life_.reset();  // events already posted for this advert are dropped
}

void SimulatedInterstitial::load(const AdRequest& request) {
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  sim->schedule_load(
      "interstitial", unit_id_, request, slot_, life_, [this] { on_loaded.raise(); },
      [this](const std::string& message) { on_failed_to_load.raise(message); });
}

bool SimulatedInterstitial::is_loaded() const { return !simulation_.expired() && slot_->loaded(); }

void SimulatedInterstitial::show() {
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  // Asked before begin_show(), so a refused show leaves the slot as it was.
  if (sim->viewer().busy()) {
    sim->log().debug("ads: interstitial show ignored: another full-screen advert is showing");
    return;
  }
  if (!slot_->begin_show()) {
    sim->log().debug("ads: interstitial show ignored: none loaded");
    return;
  }
  FullScreenViewer::Showing showing;
  showing.kind = FullScreenViewer::Kind::interstitial;
  showing.seconds_left = sim->options().interstitial_close_seconds;
  // The mode is read once, here; switching it later does not change an advert already on screen.
  showing.closes_early = sim->network_mode() == AdNetworkMode::close;
  showing.owner_life = life_;
  // The viewer checks owner_life before calling, which is why a raw this is enough.
  showing.finish = [this](bool) { finish(); };
  showing.clicked = [this] { clicked(); };
  sim->viewer().begin(std::move(showing));
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    poster.post("interstitial.opening", life, [this] { on_opening.raise(); });
  });
}

void SimulatedInterstitial::finish() {
  slot_->end_show();
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    poster.post("interstitial.closed", life, [this] { on_closed.raise(); });
  });
}

void SimulatedInterstitial::clicked() {
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    poster.post("interstitial.left_application", life, [this] { on_left_application.raise(); });
  });
}

}  // namespace engine

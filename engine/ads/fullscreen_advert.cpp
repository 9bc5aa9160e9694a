/*
 * Carries one full-screen advert from load through show to destruction for the advert object that
 * owns it. The slot holds the load state, and life_ doubles as the alive flag: once it is reset,
 * simulation() returns null and load, begin_show and post_soon return early. The simulation is
 * held weakly, so the same early return covers an SDK that has gone.
 */
#include "engine/ads/fullscreen_advert.h"

#include "engine/ads/ads_simulation.h"
#include "engine/core/log.h"

namespace engine {

FullScreenAdvert::FullScreenAdvert(std::weak_ptr<AdsSimulation> simulation, Names names, char life_tag)
    : simulation_(std::move(simulation)), names_(names), life_(std::make_shared<const char>(life_tag)) {}

std::shared_ptr<AdsSimulation> FullScreenAdvert::simulation() const { return life_ ? simulation_.lock() : nullptr; }

void FullScreenAdvert::destroy() {
  if (!life_) return;
  slot_->destroy();
  // Must come before the reset below, since life_ is what tells the viewer whose overlay to drop.
  if (auto sim = simulation_.lock()) sim->viewer().drop(life_);
  life_.reset();
}

void FullScreenAdvert::load(std::string unit_id, const AdRequest& request, std::function<void()> raise_loaded,
                            std::function<void(const std::string&)> raise_failed) {
  auto sim = simulation();
  if (!sim) return;
  sim->schedule_load(names_.load_kind, std::move(unit_id), request, slot_, life_, std::move(raise_loaded),
                     std::move(raise_failed));
}

bool FullScreenAdvert::is_loaded() const { return !simulation_.expired() && slot_->loaded(); }

bool FullScreenAdvert::begin_show(FullScreenViewer::Kind kind, double SimulatedAdsOptions::*seconds,
                                  std::function<void(bool completed)> finish, std::function<void()> clicked) {
  auto sim = simulation();
  if (!sim) return false;
  if (sim->viewer().busy()) {
    sim->log().debug(std::string("ads: ") + names_.shown_as + " show ignored: another full-screen advert is showing");
    return false;
  }
  // Tried only after busy(), because a successful begin_show uses up the advert: a show refused
  // for another overlay leaves this one loaded.
  if (!slot_->begin_show()) {
    sim->log().debug(std::string("ads: ") + names_.shown_as + " show ignored: " + names_.none_loaded);
    return false;
  }
  FullScreenViewer::Showing showing;
  showing.kind = kind;
  showing.seconds_left = sim->options().*seconds;
  showing.closes_early = sim->network_mode() == AdNetworkMode::close;
  showing.owner_life = life_;
  showing.finish = std::move(finish);
  showing.clicked = std::move(clicked);
  sim->viewer().begin(std::move(showing));
  return true;
}

void FullScreenAdvert::end_show() { slot_->end_show(); }

void FullScreenAdvert::post_soon(Posts posts) {
  auto sim = simulation();
  if (!sim) return;
  // The job holds life_ weakly; a shared copy would keep it alive past destroy() and let its
  // events through.
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), posts = std::move(posts)](
                         const NetworkAnswer&) { posts(poster, life); });
}

}  // namespace engine

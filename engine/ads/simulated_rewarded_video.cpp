/*
 * Plays the rewarded video: load() asks the simulation to fill the slot, show() hands the viewer a
 * countdown with callbacks, and finish() turns the outcome into events. There is no early destroy,
 * so the methods check only that the simulation still exists. Events are posted with a weak life
 * token and reach their handlers from the queue.
 */
#include "engine/ads/simulated_rewarded_video.h"

#include <string>

#include "engine/ads/ads_simulation.h"
#include "engine/core/log.h"

namespace engine {

SimulatedRewardedVideo::SimulatedRewardedVideo(std::weak_ptr<AdsSimulation> simulation)
    : simulation_(std::move(simulation)) {}

SimulatedRewardedVideo::~SimulatedRewardedVideo() {
  slot_->destroy();
  // life_ is still held here, so drop() can match the overlay to this object.
  if (auto sim = simulation_.lock()) sim->viewer().drop(life_);
}

void SimulatedRewardedVideo::load(const AdRequest& request, std::string_view unit_id) {
  auto sim = simulation_.lock();
  if (!sim) return;
  // The id is copied out of the view because the request outlasts this call.
  sim->schedule_load(
      "rewarded_video", std::string(unit_id), request, slot_, life_, [this] { on_loaded.raise(); },
      [this](const std::string& message) { on_failed_to_load.raise(message); });
}

bool SimulatedRewardedVideo::is_loaded() const { return !simulation_.expired() && slot_->loaded(); }

void SimulatedRewardedVideo::show() {
  auto sim = simulation_.lock();
  if (!sim) return;
  if (sim->viewer().busy()) {
    sim->log().debug("ads: rewarded video show ignored: another full-screen advert is showing");
    return;
  }
  if (!slot_->begin_show()) {
    sim->log().debug("ads: rewarded video show ignored: no video loaded");
    return;
  }
  FullScreenViewer::Showing showing;
  showing.kind = FullScreenViewer::Kind::video;
  showing.seconds_left = sim->options().video_seconds;
  showing.closes_early = sim->network_mode() == AdNetworkMode::close;
  showing.owner_life = life_;
  showing.finish = [this](bool completed) { finish(completed); };
  showing.clicked = [this] { clicked(); };
  sim->viewer().begin(std::move(showing));
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    // Posted in this order so that on_opened handlers run before on_started ones.
    poster.post("rewarded_video.opened", life, [this] { on_opened.raise(); });
    poster.post("rewarded_video.started", life, [this] { on_started.raise(); });
  });
}

// With the default 5 s countdown, closing at 2 s left gives completed false and only on_closed;
// closing at 0 raises on_rewarded first, then on_closed.
void SimulatedRewardedVideo::finish(bool completed) {
  slot_->end_show();
  auto sim = simulation_.lock();
  if (!sim) return;
  // The reward is copied now, on the calling thread, so the handler need not read the options on
  // the worker.
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), reward = sim->options().reward,
                      completed, this](const NetworkAnswer&) {
    if (completed) poster.post("rewarded_video.rewarded", life, [this, reward] { on_rewarded.raise(reward); });
    poster.post("rewarded_video.closed", life, [this] { on_closed.raise(); });
  });
}

void SimulatedRewardedVideo::clicked() {
  auto sim = simulation_.lock();
  if (!sim) return;
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    poster.post("rewarded_video.left_application", life, [this] { on_left_application.raise(); });
  });
}

}  // namespace engine

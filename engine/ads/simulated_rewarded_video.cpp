/*
 * Adapts the shared full-screen advert to rewarded video events. A load reports straight through
 * the advert's two callbacks, while a show ends in finish or clicked, which post their events for
 * later instead of raising them inside the viewer's callback. Posted events carry the advert's
 * life token along with the raw this pointer they capture.
 */
#include "engine/ads/simulated_rewarded_video.h"

#include <string>

#include "engine/ads/ads_simulation.h"

namespace engine {

SimulatedRewardedVideo::SimulatedRewardedVideo(std::weak_ptr<AdsSimulation> simulation)
    : advert_(std::move(simulation), {"rewarded_video", "rewarded video", "no video loaded"}, 'v') {}

void SimulatedRewardedVideo::load(const AdRequest& request, std::string_view unit_id) {
  advert_.load(
      std::string(unit_id), request, [this] { on_loaded.raise(); },
      [this](const std::string& message) { on_failed_to_load.raise(message); });
}

bool SimulatedRewardedVideo::is_loaded() const { return advert_.is_loaded(); }

void SimulatedRewardedVideo::show() {
  // When the advert cannot begin, neither opened nor started is posted.
  if (!advert_.begin_show(
          FullScreenViewer::Kind::video, &SimulatedAdsOptions::video_seconds,
          [this](bool completed) { finish(completed); }, [this] { clicked(); }))
    return;
  advert_.post_soon([this](const EventPoster& poster, const std::weak_ptr<const void>& life) {
    poster.post("rewarded_video.opened", life, [this] { on_opened.raise(); });
    poster.post("rewarded_video.started", life, [this] { on_started.raise(); });
  });
}

void SimulatedRewardedVideo::finish(bool completed) {
  advert_.end_show();
  const std::shared_ptr<AdsSimulation> sim = advert_.simulation();
  // The show has already been ended by now, but without a simulation there is no reward to read,
  // so not even closed is posted.
  if (!sim) return;
  // The reward is copied here, so the event carries the options as they were when the video ended.
  // It is posted ahead of closed, and only for a completed video.
  advert_.post_soon([reward = sim->options().reward, completed, this](const EventPoster& poster,
                                                                      const std::weak_ptr<const void>& life) {
    if (completed) poster.post("rewarded_video.rewarded", life, [this, reward] { on_rewarded.raise(reward); });
    poster.post("rewarded_video.closed", life, [this] { on_closed.raise(); });
  });
}

void SimulatedRewardedVideo::clicked() {
  advert_.post_soon([this](const EventPoster& poster, const std::weak_ptr<const void>& life) {
    poster.post("rewarded_video.left_application", life, [this] { on_left_application.raise(); });
  });
}

}  // namespace engine

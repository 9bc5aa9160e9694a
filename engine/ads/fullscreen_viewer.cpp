/*
 * Runs one full-screen advert from begin() to close(): advance() counts down and lets the
 * simulated viewer act, while the player's button and taps arrive through close_pressed() and
 * clicked(). The advert's owner is held only weakly, so once it is gone busy() turns false and no
 * callback into it runs.
 */
#include "engine/ads/fullscreen_viewer.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-7;  // sums of 1/60 s steps are not exact
}

bool FullScreenViewer::busy() const { return showing_.has_value() && !showing_->owner_life.expired(); }

std::optional<FullScreenViewer::Kind> FullScreenViewer::kind() const {
  if (!busy()) return std::nullopt;
  return showing_->kind;
}

void FullScreenViewer::begin(Showing showing) {
  showing_ = std::move(showing);
  opened_ = false;
}

void FullScreenViewer::advance(double dt_seconds, bool auto_viewer) {
  if (!showing_) return;
  if (showing_->owner_life.expired()) {
    showing_.reset();
    return;
  }
  showing_->seconds_left = std::max(0.0, showing_->seconds_left - dt_seconds);
  if (!opened_) return;
  // An early close wins over the countdown and reports the advert as not completed.
  if (showing_->closes_early) close(false);
  else if (auto_viewer && countdown_done()) close(true);
}

void FullScreenViewer::mark_opened() {
  if (showing_) opened_ = true;
}

double FullScreenViewer::seconds_left() const { return busy() ? showing_->seconds_left : 0.0; }

bool FullScreenViewer::countdown_done() const { return busy() && showing_->seconds_left <= kTimeSlack; }

void FullScreenViewer::close_pressed() {
  if (!busy()) return;
  if (showing_->kind == Kind::interstitial && !countdown_done()) return;
  close(countdown_done());
}

void FullScreenViewer::clicked() {
  if (busy() && showing_->clicked) showing_->clicked();
}

void FullScreenViewer::drop(const std::weak_ptr<const void>& owner_life) {
  if (!showing_) return;
  // Neither ordering before the other means both share one owner; this also works for pointers
  // that have already expired.
  if (!showing_->owner_life.owner_before(owner_life) && !owner_life.owner_before(showing_->owner_life))
    showing_.reset();
}

void FullScreenViewer::close(bool completed) {
  Showing ended = std::move(*showing_);
  // Cleared before finish runs, so the callback finds the viewer free.
  showing_.reset();
  if (!ended.owner_life.expired() && ended.finish) ended.finish(completed);
}

}  // namespace engine

/*
 * Shows the rewarded video over a darkened canvas, with its countdown, progress bar, caption and
 * close button. Visibility, time left and whether the reward is earned are read from the ads
 * object, and presses on the close button or the advert are reported back to it. Between calls
 * only the control a touch began on is kept, from press to release.
 */
#include "engine/render/overlays/video_overlay_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/simulated_ads.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"

namespace engine {

std::string VideoOverlayView::countdown_text(const VideoOverlay& overlay) {
  if (overlay.reward_earned) return "Reward earned";
  return "Reward in " + std::to_string(overlay_style::countdown_seconds(overlay.seconds_left));
}

int VideoOverlayView::control_at(Vec2 p) {
  // Tested first, so the button and its touch margin win wherever they reach over the video.
  if (kCloseButton.grown(kTouchMargin).contains(p)) return close;
  if (kVideo.contains(p)) return advert;
  return backdrop;
}

void VideoOverlayView::draw_video(OverlayPainter& painter, double seconds_left) {
  // The stand-in "plays": a slow zoom and drift, in game time, so a replay
  // draws the same frames.
  const double t = ads_.game_time();
  // The zoom swings between 1.03 and 1.13, and the drift reaches 22 units sideways and 16 up or
  // down.
  const float zoom = 1.08f + 0.05f * static_cast<float>(std::sin(t * 0.9));
  const Vec2 drift{22.0f * static_cast<float>(std::sin(t * 0.6)), 16.0f * static_cast<float>(std::cos(t * 0.75))};
  const Vec2 centre = kVideo.centre();
  // The enlarged, drifting picture would otherwise spill outside the video's frame.
  painter.clip(kVideo);
  painter.fill(kVideo, overlay_style::kScreenBlack);
  painter.picture("ad_fullscreen",
                  CanvasRect::centred({centre.x + drift.x, centre.y + drift.y},
                                      {kVideo.width() * zoom, kVideo.height() * zoom}));
  // Must come before the bar, which lies below the frame and would be cut away, as would
  // everything drawn later.
  painter.clip(std::nullopt);

  // How much of the video has played, along its bottom edge.
  const double total = std::max(ads_.options().video_seconds, 1e-6);
  // With 30 seconds in total and 12 left, 0.6 of the bar is filled; the clamp keeps it within the
  // track if the time left is out of range.
  const float played = static_cast<float>(std::clamp(1.0 - seconds_left / total, 0.0, 1.0));
  const CanvasRect bar{kVideo.x0, kVideo.y0 - 14, kVideo.x1, kVideo.y0 - 4};
  painter.fill(bar, overlay_style::kTrack);
  painter.fill({bar.x0, bar.y0, bar.x0 + bar.width() * played, bar.y1}, overlay_style::kAccent);
}

void VideoOverlayView::draw(OverlayPainter& painter) {
  const VideoOverlay overlay = ads_.video_overlay();
  if (!overlay.visible) return;
  painter.fill(CanvasRect::whole_canvas(), overlay_style::kBackdrop);
  draw_video(painter, overlay.seconds_left);

  painter.picture("hud_plain", kCountdown);
  TextStyle countdown;
  countdown.size = 30;
  countdown.bold = true;
  countdown.color = overlay.reward_earned ? overlay_style::kGood : overlay_style::kText;
  painter.text(countdown_text(overlay), kCountdown.centre(), countdown);
  painter.picture("btn_close", kCloseButton);

  TextStyle caption;
  caption.size = 22;
  caption.color = overlay_style::kFaint;
  painter.text(overlay.reward_earned ? "Close the video to collect your reward" : "Watch to the end for your reward",
               {0, kVideo.y0 - 40}, caption);
  overlay_style::ad_tag(painter, {kVideo.x0 + 12, kVideo.y1 - 12});
}

bool VideoOverlayView::press(Vec2 p) {
  if (!ads_.video_overlay().visible) return false;
  pressed_.begin(control_at(p));
  return true;
}

std::string VideoOverlayView::covering(Vec2) const {
  return ads_.video_overlay().visible ? "the rewarded video" : "";
}

bool VideoOverlayView::release(Vec2 p) {
  if (!pressed_.holding()) return false;
  // Ending the hold first means no press survives a video that has gone. A touch that began on the
  // backdrop matches neither action below, so it is taken and does nothing.
  const int control = pressed_.end(control_at(p));
  // The video may have ended while the finger was down; the touch is still ours.
  if (!ads_.video_overlay().visible) return true;
  if (control == close) ads_.video_close_pressed();
  if (control == advert) ads_.fullscreen_ad_pressed();
  return true;
}

bool VideoOverlayView::back() {
  // The back key neither closes the video nor reaches the game under it.
  return ads_.video_overlay().visible;
}

}  // namespace engine

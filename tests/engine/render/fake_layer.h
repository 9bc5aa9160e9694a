/*
 * Stands in for a real overlay: press, release and back append the layer's name and the event to a
 * list the caller owns, so layers sharing one list reveal the order they were called in.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_layer.h"

namespace engine {

// Takes presses inside its area while it is up; records what it was given.
class FakeLayer final : public OverlayLayer {
 public:
  FakeLayer(std::string name, CanvasRect area, std::vector<std::string>& calls)
      : name_(std::move(name)), area_(area), calls_(calls) {}

  void draw(OverlayPainter&) override {}
  bool press(Vec2 p) override {
    // Set afresh on each press, so a miss also drops an earlier hold.
    holding_ = up && area_.contains(p);
    if (holding_) calls_.push_back(name_ + " press");
    return holding_;
  }
  // Ignores the point and up: whoever took the press gets the release, once.
  bool release(Vec2) override {
    const bool was = holding_;
    holding_ = false;
    if (was) calls_.push_back(name_ + " release");
    return was;
  }
  bool back() override {
    if (up && takes_back) calls_.push_back(name_ + " back");
    return up && takes_back;
  }
  std::string covering(Vec2 p) const override { return up && area_.contains(p) ? name_ : ""; }

  bool up = true;
  bool takes_back = false;

 private:
  std::string name_;
  CanvasRect area_;
  bool holding_ = false;
  // Held by reference, so the list must outlive the layer.
  std::vector<std::string>& calls_;
};

}  // namespace engine

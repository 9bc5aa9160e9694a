#pragma once

#include <string>

#include "engine/core/platform.h"
#include "engine/render/overlay_layer.h"

namespace engine {

// The platform's notice (Platform::show_notice) as a dark strip across the
// upper part of the screen, over everything else. It takes no input: the
// game goes on under it.
class NoticeOverlayView final : public OverlayLayer {
 public:
  void set_platform(const Platform* platform) { platform_ = platform; }

  void draw(OverlayPainter& painter) override;
  bool press(Vec2) override { return false; }
  bool release(Vec2) override { return false; }
  bool back() override { return false; }
  std::string covering(Vec2) const override { return ""; }

 private:
  const Platform* platform_ = nullptr;
};

}  // namespace engine

#pragma once

#include "engine/ads/ad_size.h"

namespace engine {

// What the renderer draws and the input model hit-tests for the simulated
// adverts. Plain state: the SDK owns the behaviour.

struct VideoOverlay {
  bool visible = false;
  double seconds_left = 0.0;  // countdown to the reward; 0 once earned
  bool reward_earned = false;  // closing now pays the reward
};

struct InterstitialOverlay {
  bool visible = false;
  bool closable = false;
  double seconds_left = 0.0;  // until it may be closed
};

// Banners along one edge of the screen, in canvas units.
struct BannerStrip {
  bool visible = false;
  double height = 0.0;
  double width = 0.0;
};

enum class ScreenEdge { top, bottom };

}  // namespace engine

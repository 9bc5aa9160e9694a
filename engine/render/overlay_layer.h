#pragma once

#include "engine/core/touch_layer.h"

namespace engine {

class OverlayPainter;

// Something the platform draws over the game (an advert, a services screen),
// in canvas units through the same letterbox as the scene. It sees the touch
// and the back key before the game does; what it takes, the game never sees.
class OverlayLayer : public TouchLayer {
 public:
  // Called after the scene is drawn, on top of it.
  virtual void draw(OverlayPainter& painter) = 0;

 protected:
  OverlayLayer() = default;
};

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {

class OverlayPainter;

// Something the platform draws over the game (an advert, a services screen),
// in canvas units through the same letterbox as the scene. It sees the touch
// and the back key before the game does; what it takes, the game never sees.
class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;

  // Called after the scene is drawn, on top of it.
  virtual void draw(OverlayPainter& painter) = 0;
  // A touch begins here. True: the layer takes the whole touch, release included.
  virtual bool press(Vec2 canvas_point) = 0;
  // The touch ends. True when the touch was this layer's.
  virtual bool release(Vec2 canvas_point) = 0;
  // The back key. True when the layer used it (or swallows it while it covers the game).
  virtual bool back() = 0;

 protected:
  OverlayLayer() = default;
};

}  // namespace engine

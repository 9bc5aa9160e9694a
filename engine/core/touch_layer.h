#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// What sees the touch and the back key before the game does (the adverts and
// services screens the platform shows over it). What it takes, the game never sees.
class TouchLayer {
 public:
  virtual ~TouchLayer() = default;

  // A touch begins here. True: the layer takes the whole touch, release included.
  virtual bool press(Vec2 canvas_point) = 0;
  // The touch ends. True when the touch was this layer's.
  virtual bool release(Vec2 canvas_point) = 0;
  // The back key. True when the layer used it (or swallows it while it covers the game).
  virtual bool back() = 0;
  // What would take a press here, in words ("the rewarded video"), or "" when
  // the press would reach the game. Asks only: nothing is pressed.
  virtual std::string covering(Vec2 canvas_point) const = 0;

 protected:
  TouchLayer() = default;
};

}  // namespace engine

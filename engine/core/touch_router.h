#pragma once

#include <optional>

#include "engine/core/input.h"
#include "engine/core/touch_layer.h"

namespace engine {

// The one road from a front end's touch and back key to the game: offered to
// the layer over the game first. A touch the layer takes stays the layer's to
// its release; one that began on the game stays the game's; a second touch
// while one is down goes nowhere. The window and scripts both route through here.
class TouchRouter final {
 public:
  // `layer` may be null: nothing is shown over the game.
  void press(Vec2 point, TouchLayer* layer, Input& input);
  // A touch that lands on no control and on no layer.
  void press_nowhere(Input& input);
  void move(Vec2 point, Input& input);
  // Without a point, the touch ends where it last was.
  void release(std::optional<Vec2> point, TouchLayer* layer, Input& input);
  void back(TouchLayer* layer, Input& input);
  // The touch is lost (the window lost focus): a game touch ends where it
  // last was; a layer's is forgotten, so nothing of the layer is pressed.
  void cancel(Input& input);
  // Forgets everything: a relaunched game has a new Input and new layers.
  void reset() { holder_ = Holder::none; }

  bool touching() const { return holder_ != Holder::none; }
  bool layer_holds_touch() const { return holder_ == Holder::layer; }

 private:
  enum class Holder { none, layer, game };
  Holder holder_ = Holder::none;
  Vec2 last_point_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace game {

// Short captions over the background store screen ("Please Wait..", "Not
// Enough Dollars!"), each with the warning sound, each gone after 3 s.
// Captions made within 3 s of each other lie one over the other.
class CaptionAlerts final {
 public:
  CaptionAlerts(engine::Behaviour& owner, const engine::ObjectHandle& store, const engine::Color& color)
      : owner_(owner), store_(store), color_(color) {}

  void show(const std::string& caption);

 private:
  engine::Behaviour& owner_;
  const engine::ObjectHandle& store_;
  const engine::Color& color_;
};

}  // namespace game

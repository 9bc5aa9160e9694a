#pragma once

#include "game/stations/station.h"

namespace game {

// What a station asks of the gym around it. The stations own this question
// list and the gym answers it, so stations never depend on the gym itself.
class GymView {
 public:
  virtual bool screen_shown(Station station) const = 0;
  // No other screen or pop-up stands in the way of exercising at `station`.
  virtual bool exercise_gate_open(Station station) const = 0;
  virtual bool double_money_indicator_shown() const = 0;
  // The power item's countdown screen is up.
  virtual bool power_item_shown() const = 0;
  // A station's level just changed: the gym checks completion and reports it.
  virtual void level_changed() = 0;

 protected:
  ~GymView() = default;
};

}  // namespace game

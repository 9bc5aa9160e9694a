#pragma once

#include "game/stations/station.h"

namespace engine {
class Engine;
}

namespace game {

class UiManager;

// The double-money offer: a rewarded video buys 60 s of double pay at every
// station. Offline, each station screen in view gets the no-internet notice.
class DoubleMoneyOffer final {
 public:
  explicit DoubleMoneyOffer(UiManager& ui) : ui_(ui) {}

  void OnTimeAdBtn();
  // The video's reward: double money starts, unless it already runs.
  void AfterXmin();

 private:
  engine::Engine& engine() const;
  bool screen_shown(Station station) const;
  bool double_money_indicator_shown() const;
  void click();

  UiManager& ui_;
};

}  // namespace game

#pragma once

namespace game {

class KeptGymParts;
class UiManager;

// The heads-up display every gym screen shares: the money labels, the
// double-money offer and its countdown, the stamina points, the level bars
// and numbers, and the status screen's upgrade read-outs and buttons.
class GymHud final {
 public:
  GymHud(UiManager& ui, const KeptGymParts& parts) : ui_(ui), parts_(parts) {}

  // The money labels and the double-money offer or its countdown.
  void show_money_and_offer();
  // The stamina points and the level bars.
  void show_stamina_and_bars();
  void show_level_numbers();
  // The status screen's upgrade levels and costs, and whether each upgrade
  // button takes a press.
  void show_upgrades();

 private:
  UiManager& ui_;
  const KeptGymParts& parts_;
};

}  // namespace game

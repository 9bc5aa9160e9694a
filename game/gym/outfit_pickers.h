#pragma once

namespace game {

class UiManager;

// The outfit colour pickers: their buttons open one and close the other, a
// touch beside them closes both, and a chosen colour tints every T-shirt
// (or shorts) image of the four characters and marks its picker item.
class OutfitPickers final {
 public:
  explicit OutfitPickers(UiManager& ui) : ui_(ui) {}

  void OnTShirtColorBtn();
  void OnShortColorBtn();
  void apply_tshirt_colour(int colour);
  void apply_shorts_colour(int colour);
  // Asked every frame: a touch that began on no control closes the pickers.
  void close_on_touch_beside();

 private:
  UiManager& ui_;
};

}  // namespace game

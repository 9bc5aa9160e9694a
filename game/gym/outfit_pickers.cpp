// The outfit colour pickers of the gym.
#include "game/gym/outfit_pickers.h"

#include <initializer_list>
#include <vector>

#include "engine/core/engine.h"
#include "game/gym/ui_manager.h"
#include "game/state/object_helpers.h"

namespace game {

using namespace scene;

namespace {

// An index outside the palette leaves all the images with their present tint, which matters
// because start passes in saved numbers.
void tint_all(std::initializer_list<const engine::ObjectHandle*> images, const std::vector<engine::Color>& colors, int index) {
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  // Handles that are empty, or whose object has no image, are skipped and the rest are still
  // tinted.
  for (const auto* h : images)
    if (*h && (*h)->image() != nullptr) (*h)->image()->tint = colors[static_cast<std::size_t>(index)];
}

// Exactly the chosen item's mark (its child 1) is shown.
void mark_chosen(const std::vector<engine::ObjectHandle>& items, std::size_t palette_size, int chosen) {
  // Stops at the shorter of items and palette, so an item without a colour is never touched. A
  // chosen index of -1 matches no item and turns every mark off.
  for (std::size_t i = 0; i < items.size() && i < palette_size; ++i)
    if (engine::SceneObject* mark = child(items[i].get(), 1)) mark->set_active(static_cast<int>(i) == chosen);
}

}  // namespace

void OutfitPickers::OnTShirtColorBtn() {
  set_active(ui_.TShirtColorPopUp, true);
  set_active(ui_.ShortColorPopUp, false);
  ui_.click();
}

void OutfitPickers::OnShortColorBtn() {
  set_active(ui_.ShortColorPopUp, true);
  set_active(ui_.TShirtColorPopUp, false);
  ui_.click();
}

void OutfitPickers::apply_tshirt_colour(int colour) {
  UiManager& u = ui_;
  // The same index drives the tint and the mark, so the palette and the picker items must be in
  // the same order.
  tint_all({&u.TShirt, &u.TShirtUp, &u.TShirtCyclePlayer, &u.TshirtPullDownPlayer}, u.TshirtColor, colour);
  mark_chosen(u.TshirtColorObj, u.TshirtColor.size(), colour);
}

void OutfitPickers::apply_shorts_colour(int colour) {
  UiManager& u = ui_;
  tint_all({&u.ShortLeft, &u.ShortRight, &u.ShortRightUp, &u.ShortLeftUp, &u.ShortCyclePlayerLeft, &u.ShortCyclePlayerRight,
            &u.ShortPullDownPlayerLeft, &u.ShortPullDownPlayerRight},
           u.ShortColor, colour);
  mark_chosen(u.ShortColorObj, u.ShortColor.size(), colour);
}

void OutfitPickers::close_on_touch_beside() {
  const engine::Input& input = ui_.engine().input();
  // Tested only in the frame the touch begins. A press on a picker item has a selected control, so
  // the pop-up stays open for further choices.
  if (input.touch_began() && input.selected() == nullptr) {
    set_active(ui_.TShirtColorPopUp, false);
    set_active(ui_.ShortColorPopUp, false);
  }
}

}  // namespace game

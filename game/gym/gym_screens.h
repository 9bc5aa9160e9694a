#pragma once

#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace game {

class UiManager;

// The moves between the gym's screens, each named as the button that makes
// it; the back key, which picks a move by what is shown; and the count of
// closings that asks for an interstitial.
class GymScreens final {
 public:
  explicit GymScreens(UiManager& ui) : ui_(ui) {}

  // Over the station screen, which stays shown underneath.
  void UiOnStatus();
  void UiOnStore();
  void UiOnEquipment();
  void StatusOnStore();
  void StatusOnEquipment();
  void StoreOnStatus();
  void StoreOnEquipment();
  void EquipmentOnStatus();
  void EquipmentOnStore();
  void OffStatus();
  void OffEquipment();
  void OffStore();
  // Between the station screens and the selection screen, and home.
  void OnBack();
  void OnGamingBack();
  void OnCycleCharacter();
  void UiOnPlayerCharacter();
  void UiOnCycleCharacter();
  void ONPull();

  void answer_back_key();
  // The selection list at its start position.
  void scroll_selection_list();

 private:
  void count_interstitial();
  void show_screen_over(engine::ObjectHandle hide, engine::ObjectHandle show);
  void scroll(const char* list_path, engine::Vec3 position);
  void destroy_store_popups();

  UiManager& ui_;
};

}  // namespace game

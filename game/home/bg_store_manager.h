#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// One item of the background store (a child of "AllBg", named by its
// background index): bought for money, or unlocked by a video.
class bgStoreManager final : public engine::Behaviour {
 public:
  static constexpr float kPrice = 1000;

  static void describe(engine::TypeBuilder<bgStoreManager>& type);

  void on_enable() override { CheckSelf(); }

  void onSelect();
  // Shows every item's state, the money label and the home backdrop.
  void CheckSelf();
  void aftrAd();

  bool isDollarBased = false;
  bool isAdBased = false;

 private:
  // The tap binding is added at run time, once per item.
  bool bound_ = false;
};

}  // namespace game

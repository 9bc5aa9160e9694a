#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_type.h"

namespace game {

// Stands in for the home screen until it is built: the back key quits, as
// it will on the real home screen.
class HomePlaceholder final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HomePlaceholder>& type) { type.method("OnQuit", &HomePlaceholder::OnQuit); }

  void update() override;
  void OnQuit();
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"

namespace game {

// The selected background on the home backdrop, and the settings screen's
// background chooser: a selected mark and a lock on each of its entries.
class BackgroundChoice final {
 public:
  BackgroundChoice(engine::Behaviour& owner, const engine::ObjectHandle& backdrop, const std::vector<std::string>& pictures,
                   const std::vector<engine::ObjectHandle>& chooser)
      : owner_(owner), backdrop_(backdrop), pictures_(pictures), chooser_(chooser) {}

  void show_background();
  void refresh_chooser();
  // Selects an owned background (and shows it); false for a locked one,
  // which is sold in the store, never handed out here.
  bool select(int index);

 private:
  engine::Engine& engine() const { return owner_.engine(); }

  engine::Behaviour& owner_;
  const engine::ObjectHandle& backdrop_;
  const std::vector<std::string>& pictures_;
  const std::vector<engine::ObjectHandle>& chooser_;
};

}  // namespace game

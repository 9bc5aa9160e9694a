#pragma once

#include <string>

#include "engine/core/behaviour_type.h"

namespace game {

// The looping music track; switching music off only silences it.
class MusicManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<MusicManager>& type);

  void awake() override;
  void start() override;
  void update() override;

  std::string gameMusic = "music";
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object_handle.h"

namespace engine {

class AudioOutput;

// The audio players the game names (its effects player, its music) and the
// names of the effects it plays, so that scripts and tests can check what a
// player hears in the game's own words. The players name themselves when they
// start; the engine only keeps the names.
class AudioPlayers final {
 public:
  struct Effect {
    std::string name;  // the operation that plays it
    std::string clip;
  };

  void name_player(std::string role, ObjectHandle owner) {
    for (auto& [known, handle] : players_)
      if (known == role) {
        handle = owner;
        return;
      }
    players_.emplace_back(std::move(role), owner);
  }
  // The output of the player named `role`, or null (none named, gone, or silent).
  AudioOutput* output(std::string_view role) const;

  void name_effects(std::vector<Effect> effects) { effects_ = std::move(effects); }
  const std::vector<Effect>& effects() const { return effects_; }
  // The clip of the named effect, or null when no effect has that name.
  const std::string* clip_of(std::string_view name) const {
    for (const Effect& e : effects_)
      if (e.name == name) return &e.clip;
    return nullptr;
  }
  // The name of the effect that plays `clip`, or "" when none does.
  std::string_view name_of(std::string_view clip) const {
    for (const Effect& e : effects_)
      if (e.clip == clip) return e.name;
    return {};
  }

 private:
  std::vector<std::pair<std::string, ObjectHandle>> players_;
  std::vector<Effect> effects_;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/prefs/pref_key.h"
#include "game/stations/station.h"

namespace engine {
class SceneObject;
}

namespace game {

class UiManager;

// What the stations and the heads-up display reach many times a frame: the
// screens' shown state and the objects the heads-up texts and bars are set
// on. Only a change of the scene's structure (an object made, destroyed,
// moved or switched) can change any of it, so it is worked out once per
// change.
struct GymParts {
  std::array<bool, 4> shown{};      // each station's screen, by Station
  std::array<bool, 4> gate_open{};  // exercise_gate_open, by Station
  engine::SceneObject* offer = nullptr;      // the double-money offer button
  engine::SceneObject* indicator = nullptr;  // and its running indicator beside it
  bool indicator_shown = false;
  bool time_screen_shown = false;  // a power item's countdown
  engine::SceneObject* store_slot = nullptr;  // the store's pop-up slot, hidden while no pop-up is up
  engine::SceneObject *stamina_points = nullptr, *countdown = nullptr, *money_ui = nullptr, *money_store = nullptr;
  // The level bars and level numbers of the biking screen and the status
  // screen, each with the key it shows, in the order they are set.
  std::array<std::pair<engine::SceneObject*, const engine::PrefKey*>, 5> level_bars{}, level_numbers{};
  // The upgrade levels on the status screen.
  std::array<std::pair<engine::SceneObject*, const engine::PrefKey*>, 4> upgrade_numbers{};
};

// The gym's parts, kept until the scene's structure changes.
class KeptGymParts final {
 public:
  explicit KeptGymParts(const UiManager& ui) : ui_(ui) {}
  const GymParts& get() const;

 private:
  void resolve() const;
  bool gate_closed_by_overlay() const;

  const UiManager& ui_;
  mutable std::uint64_t revision_ = UINT64_MAX;
  mutable GymParts parts_;
};

}  // namespace game

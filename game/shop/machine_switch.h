#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/stations/station.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace game {

class UiManager;

// Changing a station's equipment, as a purchase in the store and a tap on
// the equipment screen both do: that station's screen becomes the one in
// view, the old machine copy goes (found by its "(Clone)" name) and the new
// one is placed, and the keys that name the equipped machine are written.
// First-purchase markers are the store's to write, not these.

// Shows the station's screen, hides the other three, and wakes its controller.
void show_station(UiManager& ui, Station station);

engine::SceneObject* switch_bike(engine::Engine& engine, UiManager& ui, const std::string& name);
void switch_dumbbells(engine::Engine& engine, UiManager& ui, int index);
engine::SceneObject* switch_treadmill(engine::Engine& engine, UiManager& ui, const std::string& name);
// `reset_animations`: the purchase takes the pulling controllers off the
// handle, weight and character (the next pull gives them back).
engine::SceneObject* switch_pull_down_machine(engine::Engine& engine, UiManager& ui, const std::string& name,
                                              bool reset_animations);

// n of a machine named `word` followed by n ("RunningCycle3" -> 3); nothing for any other form.
std::optional<int> machine_number(std::string_view name, std::string_view word);

inline constexpr const char* kTreadmillWord = "RunningCycle";
inline constexpr const char* kPullDownWord = "PullDownMachine";

}  // namespace game

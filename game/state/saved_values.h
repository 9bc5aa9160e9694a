#pragma once

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace game {

// Puts right, at start-up, the saved floats the game could never have
// written and that would otherwise stick: money or a level bar that is not a
// number, infinite or below zero (money frozen, a bar that never fills), a
// boost timer or an animation speed that is not a number. Each repair is
// logged; keys that are missing stay missing.
void repair_saved_values(engine::PreferenceStore& prefs, engine::Log& log);

}  // namespace game

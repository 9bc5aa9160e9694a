#pragma once

namespace engine {
class Engine;
class PreferenceStore;
}

namespace game {

// The status screen's two upgrade lines: stamina points buy a faster
// animation for the biking and the walking character.
enum class UpgradeLine { biking, walking };

// One press of a line's upgrade button. False (and nothing changed) when
// the player has too few stamina points for the next step.
bool press_upgrade(engine::Engine& engine, UpgradeLine line);

// Whether a press of the line's button would be taken now (the button is
// dimmed while it would not).
bool can_upgrade(const engine::PreferenceStore& prefs, UpgradeLine line);

// Until the first upgrade is bought, both lines stand at their first step
// (level 2, cost 1); asked every gym frame.
void seed_upgrade_lines(engine::PreferenceStore& prefs);

}  // namespace game

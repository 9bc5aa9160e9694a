#include "game/gym/status_upgrades.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/ui_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/saturating.h"
#include "game/stations/cycle_running_manager.h"

namespace game {

namespace {

struct Line {
  const engine::PrefKey& level_key;
  const engine::PrefKey& cost_key;
  const engine::PrefKey& speed_key;
};
constexpr Line kBiking{keys::BikingUpgradeLevel, keys::BikingUpgradeCost, keys::BikingAnimationSpeed};
constexpr Line kWalking{keys::WalkingUpgradeLevel, keys::WalkingUpgradeCost, keys::WalkingAnimationSpeed};

// The steps of both lines, by the level before the press. A step deducts
// `points` when the cost shown is above points - 1, else `cheaper`; then it
// shows `next_cost` (0: the cost stays) and stores `speed`.
struct Step {
  int first_level, last_level;
  int points, cheaper;
  int next_cost;
  float speed;
};
constexpr Step kSteps[] = {
    {2, 3, 1, 1, 0, 1.3f},
    {4, 5, 2, 1, 2, 1.7f},
    {6, 7, 3, 2, 3, 2.0f},
    {8, 500, 4, 3, 4, 2.3f},
};

void apply_speed(engine::Engine& engine, UpgradeLine line, float speed) {
  if (line == UpgradeLine::biking) {
    if (auto* ui = engine.find_behaviour<UiManager>()) {
      scene::set_animation_speed(ui->Character.get(), speed);
      scene::set_animation_speed(ui->bike(), speed);
    }
    return;
  }
  // The walking controller may still be inactive; its character is there all the same.
  if (auto* walking = dynamic_cast<CycleRunningManager*>(engine.find_behaviour_named("CycleRunningManager")))
    scene::set_animation_speed(walking->CyclePlayer.get(), speed);
}

const Line& line_of(UpgradeLine which) { return which == UpgradeLine::biking ? kBiking : kWalking; }

// The step a press at `level` takes, if any, and the points it deducts.
const Step* step_at(int level) {
  for (const Step& step : kSteps)
    if (level >= step.first_level && level <= step.last_level) return &step;
  return nullptr;
}
int points_of(const Step& step, int cost) { return cost > step.points - 1 ? step.points : step.cheaper; }

}  // namespace

bool can_upgrade(const engine::PreferenceStore& prefs, UpgradeLine which) {
  const Line& line = line_of(which);
  const int cost = prefs.get_int(line.cost_key);
  const int have = prefs.get_int(keys::StaminaPoint);
  if (have < cost) return false;
  // A saved cost below the step's price (an old or edited save) must not buy
  // on credit: the points never go below zero.
  const Step* step = step_at(prefs.get_int(line.level_key));
  return step == nullptr || have >= points_of(*step, cost);
}

void seed_upgrade_lines(engine::PreferenceStore& prefs) {
  if (!prefs.get_string(keys::StatusUpgraded).empty()) return;
  prefs.set_int(keys::BikingUpgradeLevel, 2);
  prefs.set_int(keys::BikingUpgradeCost, 1);
  prefs.set_int(keys::WalkingUpgradeLevel, 2);
  prefs.set_int(keys::WalkingUpgradeCost, 1);
}

bool press_upgrade(engine::Engine& engine, UpgradeLine which) {
  const Line& line = line_of(which);
  engine::PreferenceStore& prefs = engine.prefs();
  if (!can_upgrade(prefs, which)) return false;
  const int cost = prefs.get_int(line.cost_key);
  const int have = prefs.get_int(keys::StaminaPoint);
  const int level = prefs.get_int(line.level_key);
  if (const Step* found = step_at(level)) {
    const Step& step = *found;
    const int points = points_of(step, cost);
    prefs.set_int(line.level_key, level + 1);
    prefs.set_int(keys::StaminaPoint, saturating_add(have, -points));
    if (step.next_cost != 0) prefs.set_int(line.cost_key, step.next_cost);
    prefs.set_float(line.speed_key, step.speed);
    apply_speed(engine, which, prefs.get_float(line.speed_key));
  }
  prefs.set_string(keys::StatusUpgraded, "xyyy");
  return true;
}

}  // namespace game

/*
 * Checks a fixed table of saved floats and writes the row's fallback over each value that fails
 * its test, logging the old value first. A key stored as another kind is left alone.
 */
#include "game/state/saved_values.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

struct SavedFloat {
  const engine::PrefKey& key;
  float fallback;
  // Lets a finite value below zero stand; NaN and infinity are replaced either way.
  bool may_be_negative;
};

const SavedFloat kSavedFloats[] = {
    {keys::Money, 0.0f, false},          {keys::BikingFill, 0.0f, false},   {keys::DumbbellFill, 0.0f, false},
    {keys::WalkingFill, 0.0f, false}, {keys::PullDownFill, 0.0f, false}, {keys::PowerSecondsLeft, 0.0f, true},
    {keys::DoubleMoneySecondsLeft, 0.0f, true},     {keys::BikingAnimationSpeed, 1.0f, true},          {keys::WalkingAnimationSpeed, 1.0f, true},
};

}  // namespace

void repair_saved_values(engine::PreferenceStore& prefs, engine::Log& log) {
  for (const SavedFloat& saved : kSavedFloats) {
    if (prefs.kind_of(saved.key) != engine::PrefKind::Float) continue;
    const float value = prefs.get_float(saved.key);
    // A saved -2.5 is reset to 0 for Money but kept for PowerSecondsLeft.
    if (std::isfinite(value) && (saved.may_be_negative || value >= 0.0f)) continue;
    log.warn("saved " + std::string(saved.key.text()) + " was " + std::to_string(value) + ", which the game never writes; set to " +
             std::to_string(saved.fallback));
    prefs.set_float(saved.key, saved.fallback);
  }
}

}  // namespace game

/*
 * Keeps the ownership and choice of backgrounds in the preferences: a name gives an index, the
 * index gives a key, and the mark under that key means owned.
 */
#include "game/home/backgrounds.h"

#include <limits>

#include "engine/core/whole_number.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game::backgrounds {

std::optional<int> index_of(const std::string& object_name) {
  const auto number = engine::parse_whole(object_name);
  // The range is checked before the cast, so a number too large for an int gives nothing instead
  // of a different index.
  if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

std::string owned_key(int index) { return "bGround" + std::to_string(index); }

bool owned(const engine::PreferenceStore& prefs, int index) {
  return index == 0 || prefs.get_string(owned_key(index)) == kOwnedMark;
}

void unlock_and_select(engine::PreferenceStore& prefs, int index) {
  prefs.set_string(owned_key(index), kOwnedMark);
  prefs.set_int(keys::BackgroundPicture, index);
}

}  // namespace game::backgrounds

#pragma once

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

// Ownership and choice of backgrounds, shared by the background store, the
// settings chooser and the background video.
namespace game::backgrounds {

inline constexpr const char* kOwnedMark = "isOpenedAlready";

// The index a store item or chooser entry carries as its object name; nothing
// for a name that is not a whole number from 0 up.
std::optional<int> index_of(const std::string& object_name);

// "bGround" followed by the index: holds the owned mark once bought or unlocked.
std::string owned_key(int index);

// Background 0 is always owned, even before the store first wrote its mark.
bool owned(const engine::PreferenceStore& prefs, int index);

// Marks the background owned and selects it.
void unlock_and_select(engine::PreferenceStore& prefs, int index);

}  // namespace game::backgrounds

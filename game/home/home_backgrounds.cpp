/*
 * Shows the selected background and marks the chooser, reading the preferences afresh on each
 * call. select stores the choice first, since both redraws take it from there.
 */
#include "game/home/home_backgrounds.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/home/backgrounds.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

using namespace scene;

void BackgroundChoice::show_background() {
  show_picture(engine(), backdrop_.get(), pictures_, engine().prefs().get_int(keys::BackgroundPicture), false);
}

void BackgroundChoice::refresh_chooser() {
  const engine::PreferenceStore& p = engine().prefs();
  const int selected = p.get_int(keys::BackgroundPicture);
  // Entry k stands for background k, and the loop ends with the shorter list, so surplus entries
  // are left untouched.
  for (std::size_t k = 0; k < pictures_.size() && k < chooser_.size(); ++k) {
    engine::SceneObject* entry = chooser_[k].get();
    const int index = static_cast<int>(k);
    set_active(child(entry, 0), index == selected);
    set_active(child(entry, 1), !backgrounds::owned(p, index));
  }
}

bool BackgroundChoice::select(int index) {
  engine::PreferenceStore& p = engine().prefs();
  // A locked index returns before anything is written or redrawn.
  if (!backgrounds::owned(p, index)) return false;
  p.set_int(keys::BackgroundPicture, index);
  show_background();
  refresh_chooser();
  return true;
}

}  // namespace game

/*
 * Turns a tap on a picker item into a choice, with the item's object name as the number. Both
 * colour methods go through choose, which stores the number, has UiManager dress the character and
 * then closes the pop-up and the status screen. bgSet stores nothing itself and hands the index to
 * HomeManager.
 */
#include "game/home/bg_selected.h"

#include "engine/core/engine.h"
#include "engine/core/whole_number.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/home/backgrounds.h"
#include "game/home/home_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

// Stores the item's colour number, dresses the character and closes the picker.
void choose(engine::Behaviour& item, const engine::PrefKey& key, bool shirt) {
  UiManager* ui = item.engine().find_behaviour<UiManager>();
  auto number = engine::parse_whole(item.object().name());
  // The test stands before the first write, so without a UiManager the stored colour stays as it
  // was.
  if (ui == nullptr || !number) return;  // an item whose name is no colour number chooses nothing
  engine::PreferenceStore& prefs = item.engine().prefs();
  prefs.set_int(key, static_cast<int>(*number));
  // The number is read back from the preferences, so the character wears what was stored.
  if (shirt) ui->apply_tshirt_colour(prefs.get_int(key));
  else ui->apply_shorts_colour(prefs.get_int(key));
  if (SoundManager* sound = sound_player(item.engine())) sound->Onbuttonclick();
  scene::set_active(ui->StatusCanvas, false);
  scene::set_active(shirt ? ui->TShirtColorPopUp : ui->ShortColorPopUp, false);
}

}  // namespace

void BgSelected::describe(engine::TypeBuilder<BgSelected>& t) {
  t.method("ColorSetTShirt", &BgSelected::ColorSetTShirt)
      .method("ColorSetShort", &BgSelected::ColorSetShort)
      .method("bgSet", &BgSelected::bgSet);
}

void BgSelected::ColorSetTShirt() { choose(*this, keys::TShirtColour, true); }
void BgSelected::ColorSetShort() { choose(*this, keys::ShortsColour, false); }

void BgSelected::bgSet() {
  HomeManager* home = engine().find_behaviour<HomeManager>();
  const auto index = backgrounds::index_of(object().name());
  // A name that is no valid index, or a scene without a HomeManager, leaves the choice unchanged.
  if (home != nullptr && index) home->choose_background(*index);
}

}  // namespace game

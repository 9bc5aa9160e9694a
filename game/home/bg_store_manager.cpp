/*
 * Sells backgrounds for money or a video and keeps the store's display in step with the
 * preferences. A tap reaches onSelect, which selects, buys or starts a video, and CheckSelf then
 * redraws the whole list from what is stored. Items hold only their two flags and the binding
 * mark, so any one of them can refresh all its siblings.
 */
#include "game/home/bg_store_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/home/backgrounds.h"
#include "game/home/home_manager.h"
#include "game/state/money.h"
#include "game/state/money_text.h"
#include "game/state/pref_keys.h"
#include "game/state/object_helpers.h"

namespace game {

using namespace scene;

namespace {

// Which of an item's four children show: selected, owned, price, video offer.
// Nothing changes for a locked item flagged both ways or neither way.
void show_state(engine::SceneObject& item, const engine::PreferenceStore& prefs) {
  const auto* store_item = item.behaviour<bgStoreManager>();
  const auto index = backgrounds::index_of(item.name());
  if (store_item == nullptr || !index) return;
  // Reads the mark itself, without the exception backgrounds::owned makes for index 0. Background
  // 0 shows as owned here because CheckSelf writes its mark first.
  const bool owned = prefs.get_string(backgrounds::owned_key(*index)) == backgrounds::kOwnedMark;
  const bool selected = *index == prefs.get_int(keys::BackgroundPicture);
  bool shows[4];
  if (owned) {
    // An owned item shows exactly one of its first two children: the selected one gives 1, 0, 0, 0
    // and any other owned one 0, 1, 0, 0.
    shows[0] = selected, shows[1] = !selected, shows[2] = false, shows[3] = false;
  } else if (store_item->isDollarBased != store_item->isAdBased) {
    // Exactly one flag is set here, so exactly one offer shows: the price for a dollar item, the
    // video for an advert item.
    shows[0] = false, shows[1] = false, shows[2] = store_item->isDollarBased, shows[3] = store_item->isAdBased;
  } else {
    return;
  }
  for (std::size_t k = 0; k < 4; ++k) set_active(item.child(k), shows[k]);
}

}  // namespace

void bgStoreManager::describe(engine::TypeBuilder<bgStoreManager>& t) {
  t.flag("isDollarBased", &bgStoreManager::isDollarBased)
      .flag("isAdBased", &bgStoreManager::isAdBased)
      .method("onSelect", &bgStoreManager::onSelect)
      .method("CheckSelf", &bgStoreManager::CheckSelf)
      .method("aftrAd", &bgStoreManager::aftrAd);
}

void bgStoreManager::onSelect() {
  engine::PreferenceStore& p = engine().prefs();
  HomeManager* home = engine().find_behaviour<HomeManager>();
  SoundManager* sound = sound_player(engine());
  const auto index = backgrounds::index_of(object().name());
  if (!index) return;  // an item without an index has nothing to sell
  // Ownership is tested before either way of paying, so a second tap on a bought item selects it
  // and costs nothing.
  if (p.get_string(backgrounds::owned_key(*index)) == backgrounds::kOwnedMark) {
    p.set_int(keys::BackgroundPicture, *index);
    if (sound != nullptr) sound->Onbuttonclick();
    CheckSelf();
  } else if (isDollarBased) {
    // An item flagged both ways sells nothing, which matches show_state leaving its children
    // alone.
    if (isAdBased) return;
    if (can_afford(p.get_float(keys::Money), kPrice)) {
      spend_money(engine(), kPrice);
      backgrounds::unlock_and_select(p, *index);
      if (sound != nullptr) sound->OnGetItem();
      CheckSelf();
    } else if (home != nullptr) {
      home->giveAleret("Not Enough Dollars!");
    }
  } else if (isAdBased) {
    if (engine().platform().internet_reachable) {
      if (sound != nullptr) sound->Onbuttonclick();
      // Only starts the video; the unlock comes later, when the reward arrives.
      aftrAd();
    } else if (home != nullptr) {
      home->giveAleret("no internet connection..");
    }
  }
}

// Runs on every enable and after each selection or purchase, so each step must bear being
// repeated.
void bgStoreManager::CheckSelf() {
  engine::PreferenceStore& p = engine().prefs();
  engine::SceneObject* all = object().parent();
  engine::SceneObject* grandparent = all != nullptr ? all->parent() : nullptr;
  if (grandparent != nullptr)
    if (engine::SceneObject* coin = engine().find(grandparent->name() + "/Coin"))
      set_text(coin->child(0), money_text_truncated(p.get_float(keys::Money)));
  // Must come before the loop below, which shows an item as owned only by its stored mark.
  p.set_string(backgrounds::owned_key(0), backgrounds::kOwnedMark);
  if (all != nullptr)
    for (engine::SceneObject* item : all->children()) show_state(*item, p);
  // Without bound_, each further run would add another handler, and one tap would call onSelect
  // several times.
  if (!bound_ && object().button() != nullptr) {
    bound_ = true;
    engine::ObjectHandle self = object().handle();
    object().button()->add_handler({"bgStoreManager.onSelect", [this, self] {
                                      // The handle is tested before the call through this, so a
                                      // handler that outlives its item does nothing.
                                      if (self) onSelect();
                                    }});
  }
  if (HomeManager* home = engine().find_behaviour<HomeManager>()) home->show_background();
}

void bgStoreManager::aftrAd() {
  if (HomeManager* home = engine().find_behaviour<HomeManager>()) home->bgRewardAd(&object());
}

}  // namespace game

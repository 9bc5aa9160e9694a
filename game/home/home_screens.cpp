/*
 * Moves between the screens by switching their objects on and off. No record is kept of which
 * screen is open: the back key asks each object whether it is visible, so a screen shown or hidden
 * by other means is still handled correctly. The home screen is the hub that the other three
 * return to.
 */
#include "game/home/home_screens.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/scene_paths.h"

namespace game {

using namespace scene;

namespace {
void switch_screens(const engine::ObjectHandle& hide, const engine::ObjectHandle& show) {
  set_active(hide, false);
  set_active(show, true);
}
}  // namespace

HomeScreens::HomeScreens(engine::Behaviour& owner, const engine::ObjectHandle& home, const engine::ObjectHandle& settings,
                         const engine::ObjectHandle& store, const engine::ObjectHandle& workout)
    : owner_(owner), home_(home), settings_(settings), store_(store), workout_(workout) {}

void HomeScreens::open_settings() {
  switch_screens(home_, settings_);
  play_click(engine());
}
void HomeScreens::close_settings() {
  switch_screens(settings_, home_);
  play_click(engine());
}
void HomeScreens::open_store() {
  // The store goes on first, because its coin label is looked up by path below and is not found
  // while the store is closed.
  set_active(store_, true);
  set_active(home_, false);
  play_click(engine());
  // The store's coin label truncates: $ 3 for 3.9.
  if (engine::SceneObject* coin = engine().find(scene_paths::kBackgroundStoreCoin))
    set_text(coin->child(0), money_text_truncated(engine().prefs().get_float(keys::Money)));
}
void HomeScreens::close_store() {
  switch_screens(store_, home_);
  play_click(engine());
}
void HomeScreens::open_workout() {
  set_active(workout_, true);
  set_active(home_, false);
  play_click(engine());
}
void HomeScreens::close_workout() {
  switch_screens(workout_, home_);
  play_click(engine());
}

void HomeScreens::settings_to_home() { switch_screens(settings_, home_); }
// The home screen is already hidden here, so hiding it again in open_store changes nothing; the
// click and the coin label come from there too.
void HomeScreens::settings_to_store() {
  set_active(settings_, false);
  open_store();
}

void HomeScreens::answer_back_key() {
  if (!engine().input().back_released()) return;
  // Matters only on the home screen: with the free reward pop-up up, the key neither closes it nor
  // asks about quitting.
  const bool popup_hidden = engine().find(scene_paths::kFreeRewardPopup) == nullptr;
  if (visible(settings_)) close_settings();
  else if (visible(store_)) close_store();
  else if (visible(workout_)) close_workout();
  else if (popup_hidden && visible(home_)) {
    // A player who reaches for the back key once too often keeps playing.
    engine::Platform& platform = engine().platform();
    // The notice on display is itself the memory of the first press. Once it is gone or another
    // has replaced it, the next press asks again instead of quitting.
    if (platform.notice() == kQuitQuestion) {
      engine().log().debug("Exit");
      platform.quit();
    } else {
      platform.show_notice(kQuitQuestion);
    }
  }
}

}  // namespace game

// The home backdrop, the settings screen's background chooser and the
// background store's video unlock.
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/home/backgrounds.h"
#include "game/home/bg_store_manager.h"
#include "game/home/home_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/reward_flags.h"
#include "game/state/object_helpers.h"

namespace game {

using namespace scene;

namespace {
// The item whose video runs, by index: the reward may arrive after the home
// scene was loaded again, when the item's old object is gone.
struct BackgroundVideo {
  int item = -1;
};
}  // namespace

void HomeManager::show_background() {
  show_picture(engine(), Bg.get(), Bgsprites, engine().prefs().get_int(keys::BackgroundPicture), false);
}

void HomeManager::refresh_background_chooser() {
  const engine::PreferenceStore& p = engine().prefs();
  const int selected = p.get_int(keys::BackgroundPicture);
  for (std::size_t k = 0; k < Bgsprites.size() && k < BgGameobj.size(); ++k) {
    engine::SceneObject* entry = BgGameobj[k].get();
    const int index = static_cast<int>(k);
    set_active(child(entry, 0), index == selected);
    set_active(child(entry, 1), !backgrounds::owned(p, index));
  }
}

void HomeManager::choose_background(int index) {
  engine::PreferenceStore& p = engine().prefs();
  if (!backgrounds::owned(p, index)) {
    // Locked backgrounds are sold in the store, never handed out here.
    set_active(SettingCanvas, false);
    OnStore();
    return;
  }
  p.set_int(keys::BackgroundPicture, index);
  show_background();
  refresh_background_chooser();
  click();
  switch_screens(SettingCanvas, HomeCanvas);
}

void HomeManager::bgRewardAd(engine::SceneObject* item) {
  const auto index = item != nullptr ? backgrounds::index_of(item->name()) : std::nullopt;
  if (!index) return;
  crntBgObj = item->handle();
  engine().context().get<BackgroundVideo>().item = *index;
  reward_flags().Isbgvideo = true;
  show_rewarded_video(engine());
}

void HomeManager::afterBgRewardAd() {
  reward_flags().Isbgvideo = false;
  const int index = engine().context().get<BackgroundVideo>().item;
  if (index < 0) return;
  if (SoundManager* sound = sound_player(engine())) sound->OnGetItem();
  backgrounds::unlock_and_select(engine().prefs(), index);
  if (engine::SceneObject* item = engine().find("AllBg/" + std::to_string(index)))
    if (auto* store_item = item->behaviour<bgStoreManager>()) store_item->CheckSelf();
  show_background();
  refresh_background_chooser();
}

}  // namespace game

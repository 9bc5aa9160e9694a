/*
 * Unlocks a background by rewarded video in two halves. bgRewardAd notes the item's index and
 * raises Isbgvideo before it shows the video; afterBgRewardAd, registered with the reward
 * dispatch, unlocks that index and redraws the store and the home screen. The index lives in the
 * engine's context, so it does not depend on this object or the item.
 */
#include "game/home/home_background_video.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/home/backgrounds.h"
#include "game/home/bg_store_manager.h"
#include "game/home/home_backgrounds.h"
#include "game/state/reward_flags.h"
#include "game/state/scene_paths.h"

namespace game {

namespace {
// The item whose video runs, by index: the reward may arrive after the home
// scene was loaded again, when the item's old object is gone.
struct BackgroundVideo {
  // Below zero means no video has been asked for yet, and afterBgRewardAd then unlocks nothing.
  int item = -1;
};
}  // namespace

void BackgroundVideoOffer::register_reward() {
  reward_ = offer_reward(engine(), Reward::background, owner_, [this] { afterBgRewardAd(); });
}

void BackgroundVideoOffer::bgRewardAd(engine::SceneObject* item) {
  const auto index = item != nullptr ? backgrounds::index_of(item->name()) : std::nullopt;
  if (!index) return;
  item_ = item->handle();
  engine().context().get<BackgroundVideo>().item = *index;
  engine().context().get<RewardFlags>().Isbgvideo = true;
  show_rewarded_video(engine());
}

void BackgroundVideoOffer::afterBgRewardAd() {
  engine().context().get<RewardFlags>().Isbgvideo = false;
  const int index = engine().context().get<BackgroundVideo>().item;
  if (index < 0) return;
  if (SoundManager* sound = sound_player(engine())) sound->OnGetItem();
  backgrounds::unlock_and_select(engine().prefs(), index);
  // The preferences are already written, so the unlock stands even when the store item is not
  // found and only its redraw is left out.
  if (engine::SceneObject* item = engine().find(std::string(scene_paths::kBackgroundItems) + "/" + std::to_string(index)))
    if (auto* store_item = item->behaviour<bgStoreManager>()) store_item->CheckSelf();
  choice_.show_background();
  choice_.refresh_chooser();
}

}  // namespace game

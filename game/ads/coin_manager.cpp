/*
 * Pays the store's rewarded video out as a countdown. awake registers Aftervideo as the payer for
 * store_dollars, and the video button raises isvideoshow before it asks for the video. When the
 * reward dispatch calls Aftervideo, OnGetCoin starts and invokes itself again until NoScore is 0.
 * Meanwhile update watches NoScore to set the label and close the pop-up, and on_destroy settles
 * whatever is left.
 */
#include "game/ads/coin_manager.h"

#include "engine/core/engine.h"
#include "game/ads/admob_controller.h"
#include "game/audio/no_internet_notice.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/state/money.h"
#include "game/state/reward_flags.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"

namespace game {

namespace {
using namespace scene;
constexpr const char* kNoticeParent = scene_paths::kStoreArea;
constexpr double kDripSeconds = 0.01;
}  // namespace

void CoinManager::describe(engine::TypeBuilder<CoinManager>& t) {
  t.object("NoCoinText", &CoinManager::NoCoinText)
      .integer("NoScore", &CoinManager::NoScore)
      .object("btnvideo", &CoinManager::btnvideo);
  t.method("OnStoreAdBtn", &CoinManager::OnStoreAdBtn)
      .method("Aftervideo", &CoinManager::Aftervideo)
      .method("OnGetCoin", &CoinManager::OnGetCoin);
}

void CoinManager::awake() {
  reward_ = offer_reward(engine(), Reward::store_dollars, *this, [this] { Aftervideo(); });
}

void CoinManager::start() {
  if (engine::SceneObject* video = object().child(2); video != nullptr && video->button() != nullptr)
    video->button()->add_handler({"CoinManager.OnStoreAdBtn", [handle = object().handle(), this] {
                                    // The button's handler holds a handle to this object and goes
                                    // through `this` only while that handle is still live.
                                    if (handle) OnStoreAdBtn();
                                  }});
  set_active(btnvideo, true);
}

void CoinManager::OnStoreAdBtn() {
  if (engine().platform().internet_reachable) {
    // dispatch_reward pays only raised flags, so this one goes up before the video is asked for.
    AdmobController::flags(engine()).isvideoshow = true;
    if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
    show_rewarded_video(engine());
    return;
  }
  show_no_internet_notice(engine(), kNoticeParent, kNoticeRed);
}

void CoinManager::Aftervideo() {
  // Lowered here because the dispatch leaves it raised; a later reward would otherwise pay this
  // offer again.
  AdmobController::flags(engine()).isvideoshow = false;
  // Set before the first dollar falls: from here a tap can't dismiss the pop-up, and on_destroy
  // owes the full 100 even if no drip has run.
  paying_ = true;
  set_active(btnvideo, false);
  invoke("OnGetCoin", kDripSeconds);
}

void CoinManager::OnGetCoin() {
  // Ends the chain: the call that pays the last dollar schedules one more, which finds 0 and
  // schedules nothing.
  if (NoScore < 1) return;
  --NoScore;
  add_money(engine(), 1.0f);
  invoke("OnGetCoin", kDripSeconds);
}

void CoinManager::update() {
  RewardFlags& flags = AdmobController::flags(engine());
  // dispatch_reward raises iscomplete just before it pays; lowering it here makes the coin sound
  // play once per reward, not every frame.
  if (flags.iscomplete) {
    if (SoundManager* sound = sound_player(engine())) sound->OnGetCoin();
    flags.iscomplete = false;
  }
  set_text(NoCoinText, "$ " + std::to_string(NoScore));
  UiManager* ui = engine().find_behaviour<UiManager>();
  engine::SceneObject* popup = ui != nullptr && ui->NoCoin ? ui->NoCoin.get() : &object();
  // NoScore stays 0 for the whole last second, so closing_ keeps the removal from being scheduled
  // again each frame.
  if (NoScore == 0 && !closing_) {
    closing_ = true;
    engine().destroy_after(popup->handle(), 1.0);
  }
  const engine::Input& input = engine().input();
  // A touch with nothing selected dismisses the pop-up, but only while no payout has begun.
  if (input.touch_began() && NoScore == 100 && !paying_ && input.selected() == nullptr) engine().destroy(popup);
  // The coins pouring in over the store's money (hidden objects are not found by path).
  if (engine::SceneObject* area = engine().find(kNoticeParent))
    set_active(area->find_descendant("Downimage"), NoScore != 100);
}

// A payout cut short (the pop-up closed, the scene left, the game quit)
// pays the rest at once: an earned reward is never lost.
void CoinManager::on_destroy() {
  // Without the paying_ test, dismissing an unwatched offer would hand out its 100 dollars. Closed
  // with 37 left on the label, a running payout adds 37 here.
  if (!paying_ || NoScore < 1) return;
  add_money(engine(), static_cast<float>(NoScore));
  NoScore = 0;
}

}  // namespace game

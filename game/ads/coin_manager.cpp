#include "game/ads/coin_manager.h"

#include "engine/core/engine.h"
#include "game/ads/admob_controller.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/state/money.h"
#include "game/state/reward_flags.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"
#include "game/state/template_names.h"

namespace game {

namespace {
using namespace scene;
constexpr const char* kNoticeParent = scene_paths::kStoreArea;
constexpr const char* kNotice = scene_paths::kStoreNoInternetNotice;
constexpr double kDripSeconds = 0.01;
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

void CoinManager::describe(engine::TypeBuilder<CoinManager>& t) {
  t.object("NoCoinText", &CoinManager::NoCoinText)
      .integer("NoScore", &CoinManager::NoScore)
      .object("btnvideo", &CoinManager::btnvideo);
  t.method("OnStoreAdBtn", &CoinManager::OnStoreAdBtn)
      .method("Aftervideo", &CoinManager::Aftervideo)
      .method("OnGetCoin", &CoinManager::OnGetCoin);
}

void CoinManager::start() {
  if (engine::SceneObject* video = object().child(2); video != nullptr && video->button() != nullptr)
    video->button()->add_handler({"CoinManager.OnStoreAdBtn", [handle = object().handle(), this] {
                                    if (handle) OnStoreAdBtn();
                                  }});
  set_active(btnvideo, true);
}

void CoinManager::OnStoreAdBtn() {
  if (engine().platform().internet_reachable) {
    AdmobController::flags(engine()).isvideoshow = true;
    if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
    show_rewarded_video(engine());
    return;
  }
  if (engine().find(kNotice) != nullptr) return;  // one notice at a time
  engine::SceneObject* notice = engine().instantiate(templates::NoInternet, engine().require(kNoticeParent));
  if (notice == nullptr) return;
  if (engine::SceneObject* text = notice->child(0); text != nullptr && text->label() != nullptr)
    text->label()->color = kRed;
  engine().destroy_after(notice->handle(), 1.0);
  if (SoundManager* sound = sound_player(engine())) sound->OnNoInternet();
}

void CoinManager::Aftervideo() {
  AdmobController::flags(engine()).isvideoshow = false;
  paying_ = true;
  set_active(btnvideo, false);
  invoke("OnGetCoin", kDripSeconds);
}

void CoinManager::OnGetCoin() {
  if (NoScore < 1) return;
  --NoScore;
  add_money(engine(), 1.0f);
  invoke("OnGetCoin", kDripSeconds);
}

void CoinManager::update() {
  RewardFlags& flags = AdmobController::flags(engine());
  if (flags.iscomplete) {
    if (SoundManager* sound = sound_player(engine())) sound->OnGetCoin();
    flags.iscomplete = false;
  }
  set_text(NoCoinText, "$ " + std::to_string(NoScore));
  UiManager* ui = engine().find_behaviour<UiManager>();
  engine::SceneObject* popup = ui != nullptr && ui->NoCoin ? ui->NoCoin.get() : &object();
  if (NoScore == 0 && !closing_) {
    closing_ = true;
    engine().destroy_after(popup->handle(), 1.0);
  }
  const engine::Input& input = engine().input();
  if (input.touch_began() && NoScore == 100 && !paying_ && input.selected() == nullptr) engine().destroy(popup);
  // The coins pouring in over the store's money (hidden objects are not found by path).
  if (engine::SceneObject* area = engine().find(kNoticeParent))
    set_active(area->find_descendant("Downimage"), NoScore != 100);
}

// A payout cut short (the pop-up closed, the scene left, the game quit)
// pays the rest at once: an earned reward is never lost.
void CoinManager::on_destroy() {
  if (!paying_ || NoScore < 1) return;
  add_money(engine(), static_cast<float>(NoScore));
  NoScore = 0;
}

}  // namespace game

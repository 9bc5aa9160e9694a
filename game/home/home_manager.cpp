#include "game/home/home_manager.h"

#include <limits>
#include <utility>

#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/game_services.h"
#include "game/audio/sound_manager.h"
#include "game/state/advert_calls.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/reward_flags.h"
#include "game/state/roster.h"
#include "game/state/template_names.h"
#include "game/state/saved_values.h"

namespace game {

using namespace scene;

void HomeManager::describe(engine::TypeBuilder<HomeManager>& t) {
  using H = HomeManager;
  for (auto [name, member] : {std::pair{"soundbutton", &H::soundbutton}, {"Musicbutton", &H::Musicbutton},
                              {"HomeCanvas", &H::HomeCanvas}, {"SettingCanvas", &H::SettingCanvas},
                              {"MoneyHomeScore", &H::MoneyHomeScore}, {"Bg", &H::Bg},
                              {"RewardScorePopupText", &H::RewardScorePopupText}, {"RewardScoreText", &H::RewardScoreText},
                              {"crntBgObj", &H::crntBgObj}, {"bgStore", &H::bgStore}, {"workoutCanvas", &H::workoutCanvas},
                              {"HeroArt", &H::HeroArt}})
    t.object(name, member);
  for (auto [name, member] : {std::pair{"onsound", &H::onsound}, {"offsound", &H::offsound}, {"onmusic", &H::onmusic},
                              {"offmusic", &H::offmusic}, {"heroAndrew", &H::heroAndrew},
                              {"heroCharlie", &H::heroCharlie}, {"heroRonald", &H::heroRonald}})
    t.picture(name, member);
  t.pictures("Bgsprites", &H::Bgsprites).objects("BgGameobj", &H::BgGameobj).color("captionColor", &H::captionColor);
  for (auto [name, method] :
       {std::pair{"OnSetting", &H::OnSetting}, {"BackSetting", &H::BackSetting}, {"OnStore", &H::OnStore},
        {"backStore", &H::backStore}, {"opnWorkout", &H::opnWorkout}, {"backWorkout", &H::backWorkout},
        {"OnPlay", &H::OnPlay}, {"OnPrivacypolicy", &H::OnPrivacypolicy}, {"Onsound", &H::Onsound},
        {"OnMusic", &H::OnMusic}, {"OnLeaderboard", &H::OnLeaderboard}, {"OnAchivement", &H::OnAchivement},
        {"OnRewardAdBtn", &H::OnRewardAdBtn}, {"Aftervideo", &H::Aftervideo}, {"OnGetCoinReward", &H::OnGetCoinReward},
        {"NoThanksBtn", &H::NoThanksBtn}, {"watchAdToGetDollar", &H::watchAdToGetDollar},
        {"AfterwatchAdToGetDollar", &H::AfterwatchAdToGetDollar}, {"OnCountCoinReward", &H::OnCountCoinReward},
        {"afterBgRewardAd", &H::afterBgRewardAd}})
    t.method(name, method);
}

void HomeManager::awake() {
  engine().platform().target_frame_rate = 60;
  repair_saved_values(engine().prefs(), engine().log());
}

void HomeManager::start() {
  engine::PreferenceStore& p = engine().prefs();
  if (auto* services = engine().services().find<engine::GameServices>()) services->initialize();
  if (auto* ads = engine().services().find<engine::AdsSdk>()) ads->initialize([](const engine::InitializationStatus&) {});
  engine().platform().screen_sleep = false;
  show_background();
  start_task("iswaitBannerads", 2.0, [this] { show_banner(engine()); });
  refresh_background_chooser();
  if (p.get_int(keys::HomeSeeded) == 0) {
    p.set_int(keys::HomeSeeded, 50);
    p.set_int(keys::Music, 1);
    p.set_int(keys::Sound, 1);
  }
  show_toggle(soundbutton, keys::Sound, onsound, offsound);
  show_toggle(Musicbutton, keys::Music, onmusic, offmusic);
  show_hero();
}

// The home screen shows the character the player trains now; Andrew until
// the gym has named one.
void HomeManager::show_hero() {
  const std::string who = engine().prefs().get_string(keys::CharacterInPlay);
  show_picture(engine(), HeroArt.get(), who == kCharlie ? heroCharlie : who == kRonald ? heroRonald : heroAndrew);
}

void HomeManager::update() {
  engine::PreferenceStore& p = engine().prefs();
  if (std::exchange(reward_flags().iscomplete, false))
    if (SoundManager* sound = sound_player(engine())) sound->OnGetCoin();
  if (engine().input().back_released()) {
    const bool popup_hidden = engine().find("HomeCanvas/FreeRewardPopUp") == nullptr;
    if (visible(SettingCanvas)) BackSetting();
    else if (visible(bgStore)) backStore();
    else if (visible(workoutCanvas)) backWorkout();
    else if (popup_hidden && visible(HomeCanvas)) {
      // A player who reaches for the back key once too often keeps playing.
      engine::Platform& platform = engine().platform();
      if (platform.notice() == kQuitQuestion) {
        engine().log().debug("Exit");
        platform.quit();
      } else {
        platform.show_notice(kQuitQuestion);
      }
    }
  }
  finish_cut_short_payouts(false);
  // The free reward pop-up closes 1 s after its payout ends, once per payout.
  if (RewardScore == 0) {
    if (j == 0)
      start_task("closeRewardPopup", 1.0, [this] {
        if (free_reward_paying_) return;  // another reward came in meanwhile: it closes once paid
        set_active(reward_popup(), false);
        RewardScore = kRewardDollars;
      });
    if (j < std::numeric_limits<int>::max()) ++j;
  }
  const std::string money = money_text(p.get_float(keys::Money));
  set_text(MoneyHomeScore, money);
  set_text(RewardScorePopupText, "$ " + std::to_string(RewardScore));
  set_text(RewardScoreText, money);
}

void HomeManager::on_destroy() { finish_cut_short_payouts(true); }

void HomeManager::click() {
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

void HomeManager::switch_screens(const engine::ObjectHandle& hide, const engine::ObjectHandle& show) {
  set_active(hide, false);
  set_active(show, true);
}

void HomeManager::OnSetting() {
  refresh_background_chooser();
  switch_screens(HomeCanvas, SettingCanvas);
  click();
}
void HomeManager::BackSetting() {
  switch_screens(SettingCanvas, HomeCanvas);
  click();
}
void HomeManager::OnStore() {
  set_active(bgStore, true);
  set_active(HomeCanvas, false);
  click();
  // The store's coin label truncates: $ 3 for 3.9.
  if (engine::SceneObject* coin = engine().find("storeCanvas/SafeArea/Coin"))
    set_text(coin->child(0), money_text_truncated(engine().prefs().get_float(keys::Money)));
}
void HomeManager::backStore() {
  switch_screens(bgStore, HomeCanvas);
  click();
}
void HomeManager::opnWorkout() {
  set_active(workoutCanvas, true);
  set_active(HomeCanvas, false);
  click();
}
void HomeManager::backWorkout() {
  switch_screens(workoutCanvas, HomeCanvas);
  click();
}

void HomeManager::OnPlay() {
  engine().load_scene(1);
  click();
}

void HomeManager::OnPrivacypolicy() {
  engine().log().debug("OnPrivacypolicy");
  click();
  if (const auto* settings = engine().services().find<engine::Settings>())
    engine().platform().open_url(settings->privacy_policy_url);
}

void HomeManager::show_toggle(const engine::ObjectHandle& button, const engine::PrefKey& key, const std::string& on,
                              const std::string& off) {
  if (button && button->image() != nullptr)
    button->image()->picture = engine().prefs().get_int(key) == 1 ? on : off;
}

void HomeManager::Onsound() {
  engine::PreferenceStore& p = engine().prefs();
  p.set_int(keys::Sound, p.get_int(keys::Sound) != 1 ? 1 : 0);
  show_toggle(soundbutton, keys::Sound, onsound, offsound);
}

void HomeManager::OnMusic() {
  engine::PreferenceStore& p = engine().prefs();
  p.set_int(keys::Music, p.get_int(keys::Music) != 1 ? 1 : 0);
  show_toggle(Musicbutton, keys::Music, onmusic, offmusic);
}

void HomeManager::OnLeaderboard() {
  engine().log().debug("Onleaderboard");
  click();
  if (auto* services = engine().services().find<engine::GameServices>()) {
    if (services->is_initialized()) services->show_leaderboards();
    else services->initialize();
  }
}

void HomeManager::OnAchivement() {
  engine().log().debug("OnAchivement");
  click();
  if (auto* services = engine().services().find<engine::GameServices>()) {
    if (services->is_initialized()) services->show_achievements();
    else services->initialize();
  }
}

void HomeManager::giveAleret(const std::string& caption) {
  if (SoundManager* sound = sound_player(engine())) sound->OnNoInternet();
  engine::SceneObject* copy = engine().instantiate(templates::ScoreCaptionImage, child(bgStore.get(), 1));
  if (copy == nullptr) return;
  copy->set_local_scale({1, 1, 1});
  copy->set_local_position({0, 140, 0});
  if (engine::SceneObject* text = copy->child(0); text != nullptr && text->label() != nullptr) {
    text->label()->color = captionColor;
    text->label()->text = caption;
  }
  engine().destroy_after(copy->handle(), 3.0);
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "engine/prefs/pref_key.h"
#include "game/state/reward_offers.h"

namespace game {

struct RewardFlags;

// The home scene's controller: process-wide services on every visit,
// first-run settings, the home screens, sound and music toggles, the back key,
// the free reward pop-up, the dollars offer and the background video.
class HomeManager final : public engine::Behaviour {
 public:
  static constexpr int kRewardDollars = 100;
  // The back key on the home screen asks first; a second one while this
  // shows quits.
  static constexpr const char* kQuitQuestion = "Press back again to quit";

  static void describe(engine::TypeBuilder<HomeManager>& type);

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

  void OnSetting();
  void BackSetting();
  void OnStore();
  void backStore();
  void opnWorkout();
  void backWorkout();
  void OnPlay();
  void OnPrivacypolicy();
  void Onsound();
  void OnMusic();
  void OnLeaderboard();
  void OnAchivement();
  void giveAleret(const std::string& caption);

  // The free reward pop-up and the dollars offer (home_rewards.cpp).
  void OnRewardAdBtn();
  void Aftervideo();
  void OnGetCoinReward();
  void NoThanksBtn();
  void watchAdToGetDollar();
  void AfterwatchAdToGetDollar();
  void OnCountCoinReward();

  // Backgrounds (home_backgrounds.cpp).
  void bgRewardAd(engine::SceneObject* item);
  void afterBgRewardAd();
  // The home backdrop shows the selected background.
  void show_background();
  // The settings chooser: selects an owned background, or opens the store for a locked one.
  void choose_background(int index);

  engine::ObjectHandle soundbutton, Musicbutton;
  std::string onsound, offsound, onmusic, offmusic;
  engine::ObjectHandle HomeCanvas, SettingCanvas, MoneyHomeScore;
  std::vector<std::string> Bgsprites;
  std::vector<engine::ObjectHandle> BgGameobj;
  engine::ObjectHandle Bg, RewardScorePopupText, RewardScoreText;
  int RewardScore = kRewardDollars;
  int j = 0;
  engine::ObjectHandle crntBgObj, bgStore, workoutCanvas;
  engine::Color captionColor{1, 0.3f, 0.3f, 1};
  engine::ObjectHandle HeroArt;
  std::string heroAndrew, heroCharlie, heroRonald;
  int tpInt = 0;

 private:
  void click();
  void show_hero();
  void show_toggle(const engine::ObjectHandle& button, const engine::PrefKey& key, const std::string& on,
                   const std::string& off);
  void switch_screens(const engine::ObjectHandle& hide, const engine::ObjectHandle& show);
  RewardFlags& reward_flags();
  engine::SceneObject* reward_popup();
  void show_no_internet_notice();
  // A payout cut short (its screen closed, the scene left, the game quit)
  // pays what is left at once: an earned reward is never lost.
  void finish_cut_short_payouts(bool leaving);
  void pay_free_reward_rest();
  void pay_dollar_offer_rest();
  // Selected marks and locks of the settings chooser's entries.
  void refresh_background_chooser();

  bool free_reward_paying_ = false;
  RewardOffers::Registration free_reward_, background_reward_, dollars_reward_;
};

}  // namespace game

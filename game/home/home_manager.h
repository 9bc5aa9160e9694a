#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "game/home/home_background_video.h"
#include "game/home/home_backgrounds.h"
#include "game/home/home_caption_alert.h"
#include "game/home/home_dollars_offer.h"
#include "game/home/home_free_reward.h"
#include "game/home/home_screens.h"
#include "game/home/home_services.h"
#include "game/home/home_sound_settings.h"

namespace game {

// The home scene's controller, a front over the parts that do its jobs: the
// platform's services (home_services), the screens and the back key
// (home_screens), the sound and music settings (home_sound_settings), the
// backdrop and the settings chooser (home_backgrounds), the store's captions
// (home_caption_alert), and its three video offers: the free reward
// (home_free_reward), the dollars offer (home_dollars_offer) and the
// background unlock (home_background_video). The content sets its fields and
// its buttons, scripts and delayed calls name its methods; each method hands
// over to the part whose job it is. It also keeps the money texts and the
// hero's picture.
class HomeManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HomeManager>& type);

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

  void OnSetting();
  void BackSetting() { screens_.close_settings(); }
  void OnStore() { screens_.open_store(); }
  void backStore() { screens_.close_store(); }
  void opnWorkout() { screens_.open_workout(); }
  void backWorkout() { screens_.close_workout(); }
  void OnPlay();
  void OnPrivacypolicy() { services_.open_privacy_policy(); }
  void Onsound() { sound_settings_.toggle_sound(); }
  void OnMusic() { sound_settings_.toggle_music(); }
  void OnLeaderboard() { services_.show_leaderboards(); }
  void OnAchivement() { services_.show_achievements(); }
  void giveAleret(const std::string& caption) { captions_.show(caption); }

  void OnRewardAdBtn() { free_reward_.OnRewardAdBtn(); }
  void Aftervideo() { free_reward_.Aftervideo(); }
  void OnGetCoinReward() { free_reward_.OnGetCoinReward(); }
  void NoThanksBtn() { free_reward_.NoThanksBtn(); }
  void watchAdToGetDollar() { dollars_offer_.watchAdToGetDollar(); }
  void AfterwatchAdToGetDollar() { dollars_offer_.AfterwatchAdToGetDollar(); }
  void OnCountCoinReward() { dollars_offer_.OnCountCoinReward(); }

  void bgRewardAd(engine::SceneObject* item) { background_video_.bgRewardAd(item); }
  void afterBgRewardAd() { background_video_.afterBgRewardAd(); }
  // The home backdrop shows the selected background.
  void show_background() { backgrounds_.show_background(); }
  // The settings chooser: selects an owned background, or opens the store for a locked one.
  void choose_background(int index);

  const FreeRewardOffer& free_reward() const { return free_reward_; }

  engine::ObjectHandle soundbutton, Musicbutton;
  std::string onsound, offsound, onmusic, offmusic;
  engine::ObjectHandle HomeCanvas, SettingCanvas, MoneyHomeScore;
  std::vector<std::string> Bgsprites;
  std::vector<engine::ObjectHandle> BgGameobj;
  engine::ObjectHandle Bg, RewardScorePopupText, RewardScoreText;
  engine::ObjectHandle crntBgObj, bgStore, workoutCanvas;
  engine::Color captionColor{1, 0.3f, 0.3f, 1};
  // The home screen's character and its picture for each (the content's
  // "HeroArt", "heroAndrew", "heroCharlie", "heroRonald").
  engine::ObjectHandle hero_art;
  std::string hero_andrew, hero_charlie, hero_ronald;

 private:
  void show_hero();

  HomeServices services_{*this};
  HomeScreens screens_{*this, HomeCanvas, SettingCanvas, bgStore, workoutCanvas};
  SoundSettings sound_settings_{*this, {soundbutton, onsound, offsound}, {Musicbutton, onmusic, offmusic}};
  BackgroundChoice backgrounds_{*this, Bg, Bgsprites, BgGameobj};
  CaptionAlerts captions_{*this, bgStore, captionColor};
  FreeRewardOffer free_reward_{*this};
  DollarsOffer dollars_offer_{*this, captions_, bgStore};
  BackgroundVideoOffer background_video_{*this, crntBgObj, backgrounds_};
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"

namespace game {

// The home scene's controller: process-wide services on every visit,
// first-run settings, the home screens, sound and music toggles, the back key.
class HomeManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HomeManager>& type);

  void awake() override;
  void start() override;
  void update() override;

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

  engine::ObjectHandle soundbutton, Musicbutton;
  std::string onsound, offsound, onmusic, offmusic;
  engine::ObjectHandle HomeCanvas, SettingCanvas, MoneyHomeScore;
  std::vector<std::string> Bgsprites;
  std::vector<engine::ObjectHandle> BgGameobj;
  engine::ObjectHandle Bg, RewardScorePopupText, RewardScoreText;
  int RewardScore = 100;
  int j = 0;
  engine::ObjectHandle crntBgObj, bgStore, workoutCanvas;
  engine::Color captionColor{1, 0.3f, 0.3f, 1};
  engine::ObjectHandle HeroArt;
  std::string heroAndrew, heroCharlie, heroRonald;

 private:
  void click();
  void show_hero();
  void show_toggle(const engine::ObjectHandle& button, const char* key, const std::string& on, const std::string& off);
  void switch_screens(const engine::ObjectHandle& hide, const engine::ObjectHandle& show);
};

}  // namespace game

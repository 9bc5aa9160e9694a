/*
 * Publishes the controller's fields and methods by name and runs its parts through the scene's
 * life. Setup repairs the saved values, registers the rewards and fills the screen; each update
 * then settles the back key and the payouts before it writes the money texts from the stored
 * balance. The screens, the sound settings and the dollars offer hold references to this object's
 * fields, so they see whatever the content sets there.
 */
#include "game/home/home_manager.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/state/advert_calls.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/reward_flags.h"
#include "game/state/roster.h"
#include "game/state/saved_values.h"

namespace game {

using namespace scene;

void HomeManager::describe(engine::TypeBuilder<HomeManager>& t) {
  using H = HomeManager;
  // Only the first entry spells out std::pair: it fixes the element type, and the bare braces
  // after it convert to that. A list can therefore hold members of one type only, hence the
  // separate loops.
  for (auto [name, member] : {std::pair{"soundbutton", &H::soundbutton}, {"Musicbutton", &H::Musicbutton},
                              {"HomeCanvas", &H::HomeCanvas}, {"SettingCanvas", &H::SettingCanvas},
                              {"MoneyHomeScore", &H::MoneyHomeScore}, {"Bg", &H::Bg},
                              {"RewardScorePopupText", &H::RewardScorePopupText}, {"RewardScoreText", &H::RewardScoreText},
                              {"crntBgObj", &H::crntBgObj}, {"bgStore", &H::bgStore}, {"workoutCanvas", &H::workoutCanvas},
                              {"HeroArt", &H::hero_art}})
    t.object(name, member);
  for (auto [name, member] : {std::pair{"onsound", &H::onsound}, {"offsound", &H::offsound}, {"onmusic", &H::onmusic},
                              {"offmusic", &H::offmusic}, {"heroAndrew", &H::hero_andrew},
                              {"heroCharlie", &H::hero_charlie}, {"heroRonald", &H::hero_ronald}})
    t.picture(name, member);
  t.pictures("Bgsprites", &H::Bgsprites).objects("BgGameobj", &H::BgGameobj).color("captionColor", &H::captionColor);
  // The offers schedule OnGetCoinReward and OnCountCoinReward by these strings, so a rename must
  // be made in both places or the payout stops.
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
  free_reward_.register_reward();
  background_video_.register_reward();
  dollars_offer_.register_reward();
}

void HomeManager::start() {
  services_.start();
  show_background();
  start_task("iswaitBannerads", 2.0, [this] { show_banner(engine()); });
  backgrounds_.refresh_chooser();
  // Seeding comes before showing, because the buttons take their pictures from the settings it
  // writes.
  sound_settings_.seed_first_run();
  sound_settings_.show();
  show_hero();
}

// The home screen shows the character the player trains now; Andrew until
// the gym has named one.
void HomeManager::show_hero() {
  const std::string who = engine().prefs().get_string(keys::CharacterInPlay);
  show_picture(engine(), hero_art.get(), who == kCharlie ? hero_charlie : who == kRonald ? hero_ronald : hero_andrew);
}

void HomeManager::update() {
  // The flag is read and cleared in one step, so one completion sounds once, and it is cleared
  // even when there is no sound player.
  if (std::exchange(engine().context().get<RewardFlags>().iscomplete, false))
    if (SoundManager* sound = sound_player(engine())) sound->OnGetCoin();
  screens_.answer_back_key();
  // The rests are paid before close_when_paid runs, so a free reward cut short in this frame
  // already counts as ended there, and the texts below show the new balance at once.
  free_reward_.pay_rest_if_cut_short(false);
  dollars_offer_.pay_rest_if_cut_short(false);
  free_reward_.close_when_paid();
  const std::string money = money_text(engine().prefs().get_float(keys::Money));
  set_text(MoneyHomeScore, money);
  set_text(RewardScorePopupText, "$ " + std::to_string(free_reward_.RewardScore));
  set_text(RewardScoreText, money);
}

// The drip cannot go on without its controller, so whatever is owed is paid here even if the
// pop-up or the store still shows.
void HomeManager::on_destroy() {
  free_reward_.pay_rest_if_cut_short(true);
  dollars_offer_.pay_rest_if_cut_short(true);
}

void HomeManager::OnSetting() {
  backgrounds_.refresh_chooser();
  screens_.open_settings();
}

void HomeManager::OnPlay() {
  engine().load_scene(1);
  play_click(engine());
}

void HomeManager::choose_background(int index) {
  // No click on this path: settings_to_store plays one through open_store, while settings_to_home
  // is silent and needs the click below.
  if (!backgrounds_.select(index)) {
    screens_.settings_to_store();
    return;
  }
  play_click(engine());
  screens_.settings_to_home();
}

}  // namespace game

/*
 * Fills the engine's registry with the game's twenty controller classes, each under a name, and
 * then hands the filled registry to the named templates' step.
 */
#include "game/game_behaviours.h"

#include "game/ads/admob_controller.h"
#include "game/ads/ads_cotroller.h"
#include "game/ads/coin_manager.h"
#include "game/ads/new_banner.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/home/bg_selected.h"
#include "game/home/bg_store_manager.h"
#include "game/home/daily_reward_controller.h"
#include "game/home/home_manager.h"
#include "game/shop/ad_double_score_timer.h"
#include "game/shop/character_manage.h"
#include "game/shop/equipment_manager.h"
#include "game/shop/self_manager.h"
#include "game/shop/store_manager.h"
#include "game/shop/timer_script.h"
#include "game/state/template_names.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

void register_game_behaviours(engine::BehaviourRegistry& registry) {
  // These strings are looked up elsewhere: the reward table names "CoinManager", "HomeManager" and
  // "UiManager", and the upgrade code names "CycleRunningManager". A string renamed here must
  // change there too.
  registry.add<HomeManager>("HomeManager");
  registry.add<DailyRewardController>("DailyRewardController");
  registry.add<bgStoreManager>("bgStoreManager");
  registry.add<CharacterManage>("CharacterManage");
  registry.add<UiManager>("UiManager");
  registry.add<PlayerManager>("PlayerManager");
  registry.add<CycleRunningManager>("CycleRunningManager");
  registry.add<PullDownMachineManager>("PullDownMachineManager");
  registry.add<SoundManager>("SoundManager");
  registry.add<MusicManager>("MusicManager");
  // The string repeats the class name letter for letter, as it does for ADDoubeScoreTimer; content
  // has to name the class by this spelling.
  registry.add<AdsCotroller>("AdsCotroller");
  registry.add<NewBanner>("NewBanner");
  registry.add<AdmobController>("AdmobController");
  registry.add<CoinManager>("CoinManager");
  registry.add<SelfManager>("SelfManager");
  registry.add<StoreManager>("StoreManager");
  registry.add<EquipmentManager>("EquipmentManager");
  registry.add<TimerScript>("TimerScript");
  registry.add<ADDoubeScoreTimer>("ADDoubeScoreTimer");
  registry.add<BgSelected>("BgSelected");
  // Stays last: it receives the registry with every class above already in it.
  templates::require_named_templates(registry);
}

}  // namespace game

// The double-money offer: 60 s of double pay for a rewarded video.
#include "game/gym/double_money_offer.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "game/audio/no_internet_notice.h"
#include "game/gym/ui_manager.h"
#include "game/state/boost_timers.h"
#include "game/state/reward_flags.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"

namespace game {

namespace {
constexpr float kDoubleMoneySeconds = 60;
}  // namespace

engine::Engine& DoubleMoneyOffer::engine() const { return ui_.engine(); }
bool DoubleMoneyOffer::screen_shown(Station station) const { return ui_.screen_shown(station); }
bool DoubleMoneyOffer::double_money_indicator_shown() const { return ui_.double_money_indicator_shown(); }
void DoubleMoneyOffer::click() { ui_.click(); }

void DoubleMoneyOffer::OnTimeAdBtn() {
  RewardFlags& flags = engine().context().get<RewardFlags>();
  if (engine().platform().internet_reachable) {
    if (double_money_indicator_shown()) return;
    flags.ismin = true;
    click();
    show_rewarded_video(engine());
    return;
  }
  // Offline: a red notice on each station screen in view, one at a time.
  const std::array<std::pair<Station, const char*>, 4> screens = {
      std::pair{Station::biking, scene_paths::kBikingArea}, {Station::dumbbell, scene_paths::kDumbbellArea},
      {Station::walking, scene_paths::kWalkingArea}, {Station::pulldown, scene_paths::kPullDownArea}};
  for (const auto& [station, path] : screens)
    if (screen_shown(station)) show_no_internet_notice(engine(), path, kNoticeRed);
}

void DoubleMoneyOffer::AfterXmin() {
  if (double_money_indicator_shown()) return;  // already running: the flag stays raised
  engine().context().get<RewardFlags>().ismin = false;
  engine().context().get<BoostTimers>().double_money = kDoubleMoneySeconds;
}

}  // namespace game

#include "game/home/daily_reward_controller.h"

#include <limits>
#include <string>
#include <variant>

#include "engine/core/engine.h"
#include "engine/core/single_instance.h"
#include "engine/prefs/preference_store.h"
#include "game/home/home_manager.h"
#include "game/home/next_reward_time.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {
constexpr const char* kFirstRunMark = "abcdg";
}  // namespace

void DailyRewardController::describe(engine::TypeBuilder<DailyRewardController>& t) {
  using D = DailyRewardController;
  t.integer("rewardIntervalHours", &D::rewardIntervalHours)
      .integer("rewardIntervalMinutes", &D::rewardIntervalMinutes)
      .integer("rewardIntervalSeconds", &D::rewardIntervalSeconds)
      .object("RewardPopup", &D::RewardPopup);
}

DailyRewardController* DailyRewardController::Instance(engine::Engine& engine) {
  return engine::SingleInstance<DailyRewardController>::live(engine);
}

// Every visit home brings a copy; the first one stays the live one.
void DailyRewardController::awake() {
  if (!engine::SingleInstance<DailyRewardController>::claim(*this)) engine().destroy(&object());
}

std::int64_t DailyRewardController::now() { return reward_time::ticks_of(engine().clock().now()); }

std::int64_t DailyRewardController::interval() const {
  const std::int64_t seconds = std::int64_t{rewardIntervalHours} * 3600 + std::int64_t{rewardIntervalMinutes} * 60 +
                               std::int64_t{rewardIntervalSeconds};
  return reward_time::seconds_to_ticks(seconds);
}

std::int64_t DailyRewardController::next_reward_time() {
  const std::string& text = engine().prefs().get_string(NextRewardTimePPK);
  if (auto ticks = reward_time::decode(text)) return *ticks;
  return now();
}

void DailyRewardController::store(std::int64_t ticks) {
  engine().prefs().set_string(NextRewardTimePPK, reward_time::encode(ticks));
  engine().request_save();
}

void DailyRewardController::ResetNextRewardTime() { store(now() + interval()); }

void DailyRewardController::CollectReward() {
  ResetNextRewardTime();
  i = 0;
}

void DailyRewardController::repair_stored_time() {
  engine::PreferenceStore& p = engine().prefs();
  const std::string& text = p.get_string(NextRewardTimePPK);
  if (text.empty()) {
    // A number stored under the key reads as no time (due now); it is stored
    // again in the one form, like a text the game cannot read. Never set:
    // due now, and the first-run restart writes it.
    const engine::PrefValue* stored = p.find(NextRewardTimePPK);
    if (stored != nullptr && !std::holds_alternative<std::string>(*stored)) store(now());
    return;
  }
  const auto ticks = reward_time::decode(text);
  const std::int64_t current = now();
  if (!ticks) store(current);
  else if (*ticks - current > interval()) store(current + interval());
}

bool DailyRewardController::home_screen_free() {
  const HomeManager* home = engine().find_behaviour<HomeManager>();
  return home != nullptr && !scene::visible(home->SettingCanvas) && !scene::visible(home->bgStore) &&
         !scene::visible(home->workoutCanvas);
}

void DailyRewardController::open_popup() {
  scene::set_active(RewardPopup, true);
  engine::SceneObject* offers = scene::child(scene::child(RewardPopup.get(), 0), 1);
  scene::set_active(scene::child(offers, 1), true);
  scene::set_active(scene::child(offers, 2), true);
}

void DailyRewardController::update() {
  repair_stored_time();
  if (!can_reward_now() || !home_screen_free()) return;
  // A period that came due while the pop-up was still up (its payout
  // counting, the clock moved on past the next period) was counted as
  // opened; once the pop-up has closed it waits afresh, or it would open no
  // pop-up until the next launch.
  if (i > 0 && !scene::visible(RewardPopup)) i = 0;
  // Counts the frames the reward has waited; only the first opens anything.
  const bool first = i == 0;
  if (i < std::numeric_limits<int>::max()) ++i;
  if (!first) return;
  engine::PreferenceStore& p = engine().prefs();
  if (p.get_string(keys::DailyRewardTimerStarted).empty()) {
    // The first free reward comes one interval after the first launch.
    p.set_string(keys::DailyRewardTimerStarted, kFirstRunMark);
    ResetNextRewardTime();
    i = 0;
  } else {
    open_popup();
  }
}

}  // namespace game

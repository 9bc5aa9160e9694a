/*
 * Sends the four saved station levels to the game services. Two constant tables tie preference
 * keys to names used by the service: one pass submits every board's level as a score, the second
 * compares levels with achievement thresholds. Nothing is remembered between calls, so a repeated
 * call submits the same scores again.
 */
#include "game/gym/leaderboards.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/game_services.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

struct Board {
  const char* name;
  // A reference to the shared key object, so the table and the code that saves the level cannot
  // drift apart.
  const engine::PrefKey& level_key;
};
constexpr Board kBoards[] = {{"leaderboard_dumbbell_workout", keys::DumbbellLevel},
                             {"leaderboard_cycle_workout", keys::BikingLevel},
                             {"leaderboard_pull_down_workout", keys::PullDownLevel},
                             {"leaderboard_treadmill_workout", keys::WalkingLevel}};

struct Achievement {
  const engine::PrefKey& level_key;
  int threshold;
  const char* name;
};
constexpr Achievement kAchievements[] = {
    {keys::DumbbellLevel, 6, "dumbbell_workout_beginner"}, {keys::DumbbellLevel, 26, "professional_dumbbell_puller"},
    {keys::DumbbellLevel, 46, "dumbbell_superstar"},       {keys::BikingLevel, 6, "initiative_cycler"},
    {keys::BikingLevel, 26, "gym_bike_proficient"},         {keys::BikingLevel, 46, "pro_cycle_workout"},
    {keys::PullDownLevel, 11, "shoulder_toning_master"},   {keys::PullDownLevel, 26, "world_bodybuilder"},
    {keys::WalkingLevel, 11, "treadmill_establisher"},     {keys::WalkingLevel, 26, "walking_workout_wizard"}};

}  // namespace

void report_levels(engine::Engine& engine) {
  // Null when no such service is registered; the loops then still run, but nothing is submitted.
  engine::GameServices* services = engine.services().find<engine::GameServices>();
  engine::PreferenceStore& prefs = engine.prefs();
  for (const Board& board : kBoards)
    if (services != nullptr) services->report_score(prefs.get_int(board.level_key), board.name);
  for (const Achievement& a : kAchievements) {
    const int level = prefs.get_int(a.level_key);
    // Equality, not at least: a dumbbell level of 6 unlocks the first entry, while 7 unlocks
    // nothing. A report must therefore run while the level stands exactly on the threshold.
    if (level != a.threshold) continue;
    engine.log().debug("level" + std::to_string(level));
    if (services != nullptr) services->unlock_achievement(a.name);
  }
}

}  // namespace game

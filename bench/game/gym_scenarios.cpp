/*
 * Builds a gym from seeded preferences, opens every station, turns to the bike and holds the
 * touch, so callers can step frames from a known point. Both builders share the same seeds for the
 * other stations; the finished one adds a nearly complete level 50 and steps until the done screen
 * shows. The remaining helpers are for callers to run between frames.
 */
#include "bench/game/gym_scenarios.h"

namespace bench {

namespace {

// The three other stations part way up, as a player who levels them in turn.
void seed_levelled(engine::PreferenceStore& p) {
  p.set_string("abcPlayer", "xyPlayer");
  p.set_int("DumbellsLevel", 12);
  p.set_string("abcCycle", "xyy");
  p.set_int("WalkingLevel", 25);
  p.set_string("abcPullDownMachine", "xyy1");
  p.set_int("PullDownLevel", 37);
}

}  // namespace

std::unique_ptr<Gym> levelling_gym(bool saving) {
  auto gym = std::make_unique<Gym>(seed_levelled);
  if (!saving) gym->session->database().set_commit_interval(1e12);
  gym->open_every_station();
  gym->ui().OnCycleCharacter();
  gym->session->step_frame();
  gym->hold();
  return gym;
}

// Frame 0 passes the modulo too, so a gym already past level 40 restarts there.
bool starts_over(Gym& gym, int frame) { return frame % 4096 == 0 && gym.prefs().get_int("CycleLevel") > 40; }

void start_over(Gym& gym) { gym.prefs().set_int("CycleLevel", 1); }

std::unique_ptr<Gym> finished_gym() {
  auto gym = std::make_unique<Gym>([](engine::PreferenceStore& p) {
    seed_levelled(p);
    p.set_string("abc", "xy");
    p.set_int("CycleLevel", 50);
    p.set_float("FillLevelUi", 0.9995f);
  });
  gym->open_every_station();
  gym->ui().OnCycleCharacter();
  gym->session->step_frame();
  gym->hold();
  for (int i = 0; i < 120; ++i) gym->session->step_frame();  // level 51, then the done screen
  const bool done = gym->ui().workoutDoneCanvas && gym->ui().workoutDoneCanvas->shown();
  if (!done || gym->prefs().get_int("CycleLevel") <= 50) return nullptr;
  return gym;
}

void keep_stamina(Gym& gym, int frame) {
  if (frame % 500 == 0) gym.refill_stamina();
}

}  // namespace bench

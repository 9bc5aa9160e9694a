#pragma once

#include <memory>

#include "bench/game/gym_bench_fixture.h"

namespace bench {

// The frames a player plays most, set up the same way for the timed
// benchmarks and for the instruction counts.

// Every station below level 50, the bike levelling while the touch is held:
// the dumbbell, walking and pull-down stations at levels 12, 25 and 37, every
// controller opened once. `saving` off leaves the changes in memory, to tell
// the game's own work from the commits'.
std::unique_ptr<Gym> levelling_gym(bool saving);
// Every 4096th frame past level 40 the bike starts over at level 1, as the
// next player would: `starts_over` says when, `start_over` does it.
bool starts_over(Gym& gym, int frame);
void start_over(Gym& gym);

// The bike past level 50 and its workout-done screen up, the touch still
// held: nothing changes and nothing is saved. Null when the bike did not finish.
std::unique_ptr<Gym> finished_gym();
// Between frames of either: the stamina bar kept from running out.
void keep_stamina(Gym& gym, int frame);

}  // namespace bench

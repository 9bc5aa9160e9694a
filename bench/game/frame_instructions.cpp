// Steps a fixed number of gym frames after their set-up, for counting the
// instructions a frame takes, which a busy machine does not change as it
// changes times: frame_instructions.sh runs this under callgrind, collecting
// only inside `measured_frames`, and divides by the frames. Also prints how
// many allocations the counted frames made.
//   frame_instructions levelling|levelling-saving|finished|reference [FRAMES]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "bench/game/gym_scenarios.h"
#include "bench/game/reference_frame.h"

namespace {
bool counting = false;
long long allocations = 0;
}  // namespace

// Every allocation of the program passes here; only those of the counted
// frames are counted. Out of line, so the compiler never sees a free of what
// it took for a new.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

void step_frames(Gym& gym, int frames, bool levelling) {
  for (int frame = 1; frame <= frames; ++frame) {
    keep_stamina(gym, frame);
    if (levelling && starts_over(gym, frame)) start_over(gym);
    gym.session->step_frame();
  }
}

// Out of line, so callgrind can collect in them alone.
[[gnu::noinline]] void measured_frames(Gym& gym, int frames, bool levelling) {
  counting = true;
  step_frames(gym, frames, levelling);
  counting = false;
}

[[gnu::noinline]] double measured_frames(ReferenceFrame& reference, int frames) {
  double sum = 0;
  for (int frame = 0; frame < frames; ++frame) sum += reference.run();
  return sum;
}

}  // namespace bench

int main(int argc, char** argv) {
  const std::string_view scenario = argc > 1 ? argv[1] : "";
  const int frames = argc > 2 ? std::atoi(argv[2]) : 2000;
  // Frames stepped before counting, so what the frame keeps between frames is in place.
  constexpr int kWarmUp = 300;
  if (frames <= 0) {
    std::fprintf(stderr, "frames must be a positive number\n");
    return 2;
  }
  if (scenario == "reference") {
    bench::ReferenceFrame reference;
    std::printf("%g\n", bench::measured_frames(reference, frames));
    return 0;
  }
  std::unique_ptr<bench::Gym> gym;
  const bool levelling = scenario == "levelling" || scenario == "levelling-saving";
  if (levelling) gym = bench::levelling_gym(scenario == "levelling-saving");
  else if (scenario == "finished") gym = bench::finished_gym();
  else {
    std::fprintf(stderr, "usage: frame_instructions levelling|levelling-saving|finished|reference [FRAMES]\n");
    return 2;
  }
  if (!gym) {
    std::fprintf(stderr, "the set-up did not reach its frame\n");
    return 1;
  }
  bench::step_frames(*gym, kWarmUp, levelling);
  bench::measured_frames(*gym, frames, levelling);
  std::printf("level %d, %lld allocations in %d frames\n", gym->prefs().get_int("CycleLevel"), allocations, frames);
  return 0;
}

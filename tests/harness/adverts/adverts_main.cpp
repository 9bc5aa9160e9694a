// Rewarded-video events at a thousand a second through the advertising SDK's
// worker and the hand-over queue, with the main thread waiting for the worker
// and, in a second pass, not waiting (so raising and handling overlap). Every
// event must be handled exactly once, in the order raised, on the main thread.
// Built with -DGYMTAP_TSAN=ON, ThreadSanitizer watches every access for races;
// in other builds the delivery checks still hold.
#include <cstdio>
#include <iostream>

#include "tests/harness/adverts/advert_traffic.h"
#include "tests/harness/support/harness_args.h"

#if defined(__SANITIZE_THREAD__)
#define GYMTAP_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GYMTAP_UNDER_TSAN 1
#endif
#endif

int main(int argc, char** argv) {
  const harness::HarnessArgs args(argc, argv, {"seconds", "rate"});
  if (!args.problem().empty()) {
    std::cerr << "adverts: " << args.problem() << "\nusage: adverts [--long] [--seconds S] [--rate EVENTS_PER_S]\n";
    return 2;
  }
#ifdef GYMTAP_UNDER_TSAN
  std::printf("ThreadSanitizer: on\n");
#else
  std::printf("ThreadSanitizer: off (build with -DGYMTAP_TSAN=ON to look for races)\n");
#endif
  harness::AdvertTraffic::Settings settings;
  // Each pass runs the whole time given, so a minute long means two minutes.
  settings.duration = std::chrono::seconds(args.number("seconds", 1, 60));
  settings.events_per_second = static_cast<int>(args.number("rate", 1000, 1000));
  int faults = 0;
  for (bool wait : {true, false}) {
    settings.wait_for_worker = wait;
    const auto r = harness::AdvertTraffic::run(settings);
    std::printf("%s: %.1f s, %lld events raised, %lld handled (%.0f a second), %lld videos shown, %lld rewards, "
                "%lld pumps, faults %zu\n",
                wait ? "main thread waits for the worker" : "main thread does not wait", r.seconds,
                static_cast<long long>(r.raised), static_cast<long long>(r.handled),
                static_cast<double>(r.handled) / r.seconds, static_cast<long long>(r.shows),
                static_cast<long long>(r.rewards), static_cast<long long>(r.pumps), r.faults.size());
    for (const auto& fault : r.faults) std::cerr << "  " << fault << "\n";
    faults += static_cast<int>(r.faults.size());
  }
  return faults == 0 ? 0 : 1;
}

/*
 * Replays a recorded list of typed preference reads and writes against a plain hash map. The
 * constructor turns the recording into steps with string keys and fills the map with every key
 * they use plus filler entries; each run then walks the steps in order. The map lives on between
 * runs, so float writes add up while integer and text values stay as they were filled.
 */
#include "bench/game/reference_frame.h"

namespace bench {

namespace {

// A key must keep one kind throughout the recording: its first entry fixes the type stored in the
// map, and a step of another kind would find no match there and do nothing.
struct Recorded {
  char op;    // 'r' read, 'w' write
  char kind;  // 'i' int, 'f' float, 't' text
  const char* key;
};

// Recorded from one levelling frame of the game (the touch held on the bike,
// the other three stations opened once).
constexpr Recorded kFrame[] = {
    {'r', 'i', "Sound"}, {'r', 'i', "Music"}, {'r', 'i', "CycleLevel"}, {'r', 'i', "DumbellsLevel"},
    {'r', 'i', "PullDownLevel"}, {'r', 'f', "Money"}, {'r', 'i', "StaminaPoint"}, {'r', 'f', "FillLevelUi"},
    {'r', 'f', "FillLevelUi"}, {'r', 'f', "FillLevelPlayer"}, {'r', 'f', "FillLevelCycle"},
    {'r', 'f', "FillLevelPullDown"}, {'r', 't', "abc"}, {'r', 'i', "CycleLevel"}, {'r', 'i', "CycleLevel"},
    {'r', 'i', "DumbellsLevel"}, {'r', 'i', "WalkingLevel"}, {'r', 'i', "PullDownLevel"}, {'r', 't', "abccc"},
    {'w', 'i', "LevelCycleOnStatus"}, {'w', 'i', "LevelCycleOnStatus1"}, {'w', 'i', "LevelRunningCycleOnStatus"},
    {'w', 'i', "LevelRunningCycleOnStatus1"}, {'r', 'i', "LevelCycleOnStatus"}, {'r', 'i', "LevelCycleOnStatus1"},
    {'r', 'i', "LevelRunningCycleOnStatus"}, {'r', 'i', "LevelRunningCycleOnStatus1"}, {'w', 't', "handfinger"},
    {'r', 't', "abcd"}, {'r', 'f', "FillLevelUi"}, {'w', 'f', "FillLevelUi"}, {'r', 'f', "Money"},
    {'w', 'f', "Money"}, {'r', 'f', "Money"}, {'r', 't', "abcPlayer"}, {'w', 'i', "DumbellsLevel"},
    {'r', 'i', "DumbellsLevel"}, {'r', 'f', "FillLevelPlayer"}, {'r', 'i', "DumbellsLevel"}, {'r', 'i', "CycleLevel"},
    {'r', 'i', "PullDownLevel"}, {'r', 'f', "Money"}, {'r', 'i', "WalkingLevel"}, {'r', 'i', "DumbellsLevel"},
    {'r', 'i', "PullDownLevel"}, {'r', 't', "abcCycle"}, {'w', 'i', "WalkingLevel"}, {'r', 'i', "WalkingLevel"},
    {'r', 'f', "FillLevelCycle"}, {'r', 'f', "Money"}, {'r', 'i', "PullDownLevel"}, {'r', 'i', "DumbellsLevel"},
    {'r', 'i', "CycleLevel"}, {'r', 't', "abcPullDownMachine"}, {'w', 'i', "PullDownLevel"},
    {'r', 'i', "PullDownLevel"}, {'r', 'f', "FillLevelPullDown"},
};

}  // namespace

ReferenceFrame::ReferenceFrame() {
  for (const Recorded& r : kFrame) {
    const Kind kind = r.kind == 'i' ? Kind::int_ : r.kind == 'f' ? Kind::float_ : Kind::text;
    ops_.push_back(Step{r.op == 'r' ? Op::read : Op::write, kind, r.key});
    // A saved game of about the game's size, the frame's keys among them.
    switch (kind) {
      // Many keys recur in the recording; try_emplace keeps the first value, so CycleLevel is
      // stored once as 3 however often it is read.
      case Kind::int_: map_.try_emplace(r.key, std::int32_t{3}); break;
      case Kind::float_: map_.try_emplace(r.key, 0.25f); break;
      case Kind::text: map_.try_emplace(r.key, std::string("xy")); break;
    }
  }
  // These 80 join the 23 distinct keys of the frame, 103 entries in all, and are never looked up
  // by run.
  for (int i = 0; i < 80; ++i) map_.try_emplace("RunningCycle" + std::to_string(i), std::string("isAvailable"));
}

double ReferenceFrame::run() {
  double sum = 0;
  for (const Step& step : ops_) {
    if (step.op == Op::read) {
      auto it = map_.find(step.key);
      if (it == map_.end()) continue;
      switch (step.kind) {
        case Kind::int_:
          if (const auto* i = std::get_if<std::int32_t>(&it->second)) sum += *i;
          break;
        case Kind::float_:
          if (const auto* f = std::get_if<float>(&it->second)) sum += *f;
          break;
        case Kind::text:
          if (const auto* s = std::get_if<std::string>(&it->second)) sum += static_cast<double>(s->size());
          break;
      }
      continue;
    }
    // operator[] would insert an integer 0 for an absent key, but the constructor has filled each
    // key written here.
    Value& value = map_[step.key];
    switch (step.kind) {
      case Kind::int_:
        if (auto* i = std::get_if<std::int32_t>(&value); i != nullptr && *i != 3) *i = 3;
        break;
      case Kind::float_:
        // Money starts at 0.25, so the first run reads 0.25 twice, writes about 0.2512 and reads
        // that three times after.
        if (auto* f = std::get_if<float>(&value)) *f += 0.0012f;
        break;
      case Kind::text:
        if (auto* s = std::get_if<std::string>(&value); s != nullptr && *s != "xy") *s = "xy";
        break;
    }
  }
  return sum;
}

}  // namespace bench

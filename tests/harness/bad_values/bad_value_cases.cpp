#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/harness/bad_values/bad_value_case.h"

namespace harness {

namespace {

using engine::PrefValue;
using Ints = std::numeric_limits<std::int32_t>;
using Floats = std::numeric_limits<float>;

const char* const kIntKeys[] = {"CycleLevel", "DumbellsLevel", "WalkingLevel", "PullDownLevel",
                                "StaminaPoint", "LevelCycleOnStatus", "LevelRunningCycleOnStatus", "currentItem",
                                "currentColor", "currentColorShort", "currentdumbells", "Inres_adsshow", "Sound",
                                "Music", "abcssg_"};
const char* const kFloatKeys[] = {"Money", "FillLevelUi", "FillLevelPlayer", "FillLevelCycle", "FillLevelPullDown",
                                  "speed", "speedCycle", "Timer", "TimerDouble"};
const char* const kTextKeys[] = {"ThePlayerIs", "CycleNo", "RunnigCycleNo", "currentCycle", "currentMachine",
                                 "lastpower", "abccc", "handfinger", "MARLO_NEXT_DAILY_REWARD_TIME"};

struct Named {
  const char* name;
  PrefValue value;
};

std::vector<Named> int_values() {
  return {{"INT_MAX", Ints::max()}, {"INT_MIN", Ints::min()}, {"INT_MAX-1", Ints::max() - 1},
          {"-1", -1},               {"a million", 1'000'000}};
}

std::vector<Named> float_values() {
  return {{"NaN", Floats::quiet_NaN()},  {"+inf", Floats::infinity()}, {"-inf", -Floats::infinity()},
          {"FLT_MAX", Floats::max()},    {"-FLT_MAX", -Floats::max()}, {"-1", -1.0f},
          {"denormal", Floats::denorm_min()}, {"1e30", 1e30f}};
}

std::vector<Named> text_values() {
  return {{"4 MB of text", std::string(4u << 20, 'x')}, {"empty", std::string()},
          {"garbage", std::string("\xff\xfe not a name \n\t\"'")}};
}

// Kinds the game never reads under these keys.
std::vector<BadValueCase> wrong_kinds() {
  struct Row {
    const char* name;
    const char* key;
    PrefValue value;
  };
  // Cases are built from rows one by one: a braced list of cases holding
  // variants trips a false "may be used uninitialized" in GCC 12's sanitizer builds.
  const Row rows[] = {{"text under CycleLevel", "CycleLevel", std::string("12")},
                      {"float under CycleLevel", "CycleLevel", 2.5f},
                      {"text under Money", "Money", std::string("lots")},
                      {"int under Money", "Money", std::int32_t{500}},
                      {"int under FillLevelUi", "FillLevelUi", std::int32_t{1}},
                      {"int under ThePlayerIs", "ThePlayerIs", std::int32_t{2}},
                      {"float under CycleNo", "CycleNo", 1.0f}};
  std::vector<BadValueCase> cases;
  for (const Row& row : rows) cases.push_back({row.name, row.key, row.value, "", ""});
  return cases;
}

// Rows the store itself cannot hold: only a damaged or hand-made file has them.
std::vector<BadValueCase> raw_rows() {
  return {{"int beyond 32 bits under CycleLevel", "CycleLevel", std::nullopt, "int", "1099511627776"},
          {"int below -2^31 under StaminaPoint", "StaminaPoint", std::nullopt, "int", "-1099511627776"},
          {"blob under Money", "Money", std::nullopt, "float", "x'deadbeef'"},
          {"text in a float row under Money", "Money", std::nullopt, "float", "'lots'"},
          {"real in an int row under CycleLevel", "CycleLevel", std::nullopt, "int", "2.5"},
          {"SQL NaN-like huge real under FillLevelUi", "FillLevelUi", std::nullopt, "float", "1e400"}};
}

void add_kind(std::vector<BadValueCase>& cases, const char* const* keys, std::size_t key_count,
              const std::vector<Named>& values, bool long_form) {
  for (std::size_t v = 0; v < values.size(); ++v) {
    // Short: each value once, on the keys in turn; long: every key with every value.
    for (std::size_t k = 0; k < key_count; ++k) {
      if (!long_form && k != v % key_count) continue;
      cases.push_back({std::string(keys[k]) + " = " + values[v].name, keys[k], values[v].value, "", ""});
    }
  }
}

}  // namespace

std::vector<BadValueCase> bad_value_cases(bool long_form) {
  std::vector<BadValueCase> cases;
  add_kind(cases, kIntKeys, std::size(kIntKeys), int_values(), long_form);
  add_kind(cases, kFloatKeys, std::size(kFloatKeys), float_values(), long_form);
  add_kind(cases, kTextKeys, std::size(kTextKeys), text_values(), long_form);
  for (auto& c : wrong_kinds()) cases.push_back(std::move(c));
  for (auto& c : raw_rows()) cases.push_back(std::move(c));
  // Every station's level at once, so each station's step meets it; the
  // short form keeps the two limits.
  const auto ints = int_values();
  for (std::size_t v = 0; v < (long_form ? ints.size() : 2); ++v)
    cases.push_back({std::string("every level = ") + ints[v].name, kEveryLevel, ints[v].value, "", ""});
  return cases;
}

}  // namespace harness

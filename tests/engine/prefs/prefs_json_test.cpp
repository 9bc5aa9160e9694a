/*
 * Checks the JSON text made from a preference store, by exact comparison for chosen values and by
 * reading it back for thousands of random floats. Each test fills a fresh store and converts it in
 * one call, so the tests share no state and can run in any order. For floats two things must hold
 * together: the text reads back to the same bits, and it has no more significant digits than the
 * shortest form needs. Values that JSON cannot express must still give a document that a strict
 * parser accepts.
 */
#include "engine/prefs/prefs_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>
#include <random>

namespace {

using engine::PreferenceStore;
using engine::prefs_to_json;

// Digits of the mantissa without sign, point, leading or trailing zeros: "0.10" has 1.
std::size_t significant_digits(const std::string& number) {
  // Gathers the digits before any exponent, then measures from the first nonzero digit to the
  // last. "90282310000.0" gives 902823100000, whose nonzero digits span 7 places. Zeros between
  // nonzero digits still count.
  std::string digits;
  // With no exponent find_first_not_of's counterpart returns npos, and substr then takes the whole
  // text.
  for (char c : number.substr(0, number.find_first_of("eE")))
    if (c >= '0' && c <= '9') digits += c;
  const auto first = digits.find_first_not_of('0');
  // Zero has no nonzero digit, so it counts as one digit, both for "0.0" and for the "0e+00" it is
  // compared with.
  if (first == std::string::npos) return 1;
  return digits.find_last_not_of('0') - first + 1;
}

TEST(PrefsJson, EmptyStoreIsAnEmptyObject) { EXPECT_EQ(prefs_to_json(PreferenceStore()), "{}"); }

TEST(PrefsJson, KindsPrintAsIntegersShortestFloatsAndStringsSortedByKey) {
  PreferenceStore store;
  store.set_string("ThePlayerIs", "Andrew");
  store.set_int("CycleLevel", 3);
  store.set_float("Money", 0.1f);
  store.set_float("FillLevelUi", 111.58809661865234f);
  store.set_float("speed", 1.0f);
  store.set_int("low", INT32_MIN);
  store.set_string("quote", "say \"hi\"\n");
  store.set_float("gone", 2.0f);
  // A deleted key must leave no trace in the output, not even a null.
  store.delete_key("gone");
  EXPECT_EQ(prefs_to_json(store),
            R"({"CycleLevel":3,"FillLevelUi":111.5881,"Money":0.1,"ThePlayerIs":"Andrew",)"
            R"("low":-2147483648,"quote":"say \"hi\"\n","speed":1.0})");
}

TEST(PrefsJson, FloatsUsePlainNotationForEverydayMagnitudes) {
  // 90282311680 prints as 90282310000.0 because neighbouring floats at that size lie 8192 apart:
  // the text is off by 1680, less than half that gap, so it still reads back to the same float.
  // Zeros fill the places up to the point. The switch to exponents falls between 1e-5 and 1e-7 at
  // the small end.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0.0"},          {-0.0f, "-0.0"},        {100.0f, "100.0"},     {-2.5f, "-2.5"},
      {0.0001f, "0.0001"},    {1e-5f, "0.00001"},     {1e-7f, "1e-07"},      {1e20f, "1e+20"},
      {90282311680.0f, "90282310000.0"},              {FLT_MAX, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    PreferenceStore store;
    store.set_float("f", value);
    EXPECT_EQ(prefs_to_json(store), std::string("{\"f\":") + text + "}");
  }
}

TEST(PrefsJson, EveryFloatPrintsAsTheShortestTextThatReadsBackToIt) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<float> values = {FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), -0.0f, 1e-7f, 3e38f};
  while (values.size() < 5000) {
    // Random bit patterns, unlike random numbers from a range, spread over all exponents and
    // include subnormal values.
    float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(f);
  }
  for (float f : values) {
    PreferenceStore store;
    store.set_float("f", f);
    const std::string json = prefs_to_json(store);
    // Drops the five characters before the number and the closing brace: {"f":1.0} has 9
    // characters, so 3 are taken from position 5.
    const std::string number = json.substr(5, json.size() - 6);  // {"f":...}
    float back = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), back);
    ASSERT_EQ(error, std::errc()) << json;
    // Compares bits because == would accept 0.0 for -0.0.
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << json;
    char shortest[32];
    // Without a precision, to_chars writes the fewest digits that read back exactly. Digit counts
    // are compared, not texts, since the notations may differ.
    auto result = std::to_chars(shortest, shortest + sizeof shortest, f, std::chars_format::scientific);
    ASSERT_EQ(significant_digits(number), significant_digits(std::string(shortest, result.ptr))) << json;
  }
}

TEST(PrefsJson, ValuesJsonCannotHoldStillMakeAValidDocument) {
  PreferenceStore store;
  store.set_float("nan", std::numeric_limits<float>::quiet_NaN());
  store.set_float("inf", std::numeric_limits<float>::infinity());
  store.set_string("bad utf8", "ok \xff\xfe end");
  // The key ends in the first byte of a two-byte UTF-8 character whose second byte is absent.
  store.set_string(std::string("key\xc3", 4), "half a character");
  const std::string json = prefs_to_json(store);
  nlohmann::json parsed = nlohmann::json::parse(json);  // throws on an invalid document
  EXPECT_TRUE(parsed["nan"].is_null());
  EXPECT_TRUE(parsed["inf"].is_null());
  // Each bad byte becomes its own replacement character, U+FFFD, and the good text around them
  // stays.
  EXPECT_EQ(parsed["bad utf8"], "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
  EXPECT_EQ(parsed.size(), 4u);
}

}  // namespace

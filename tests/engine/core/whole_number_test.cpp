// Whole numbers read from content names and script words.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/whole_number.h"

namespace engine {
namespace {

// An empty `value` means the text must be refused. Leading zeros pass, so "007" reads as 7, while
// a plus sign, a blank or a decimal point does not.
struct Case {
  const char* text;
  std::optional<long long> value;
};

TEST(WholeNumber, ReadsOnlyTextsThatAreExactlyAWholeNumber) {
  const Case cases[] = {
      {"0", 0},
      {"12", 12},
      {"-3", -3},
      {"007", 7},
      {"9223372036854775807", 9223372036854775807LL},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+4", std::nullopt},
      {" 4", std::nullopt},
      {"4 ", std::nullopt},
      {"4.0", std::nullopt},
      {"Cycle-3", std::nullopt},
      {"3x", std::nullopt},
      {"9223372036854775808", std::nullopt},  // one past the largest
  };
  // EXPECT lets the remaining rows run after a failure, and the quotes make blanks visible.
  for (const Case& c : cases) EXPECT_EQ(parse_whole(c.text), c.value) << "text \"" << c.text << "\"";
}

}  // namespace
}  // namespace engine

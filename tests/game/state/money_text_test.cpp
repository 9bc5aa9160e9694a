#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/state/money_text.h"

namespace {

struct MoneyCase {
  float money;
  const char* rounded;    // every money label
  const char* truncated;  // the background store's coin label
};

TEST(MoneyText, RoundsHalfToEvenAndTruncatesForTheCoinLabel) {
  const MoneyCase cases[] = {
      {0.0f, "$ 0", "$ 0"},
      {2.5f, "$ 2", "$ 2"},
      {3.5f, "$ 4", "$ 3"},
      {1234.49f, "$ 1234", "$ 1234"},
      {3.9f, "$ 4", "$ 3"},
      {0.025f, "$ 0", "$ 0"},
      {-0.4f, "$ 0", "$ 0"},  // never "-0"
      // Big balances stay plain digits, never an exponent form.
      {10000000.0f, "$ 10000000", "$ 10000000"},
      {123456792.0f, "$ 123456792", "$ 123456792"},
      {std::numeric_limits<float>::max(), nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    const std::string rounded = game::money_text(c.money);
    if (c.rounded == nullptr) {
      EXPECT_EQ(rounded.find('e'), std::string::npos);
      EXPECT_EQ(rounded.find('+'), std::string::npos);
      continue;
    }
    EXPECT_EQ(rounded, c.rounded);
    EXPECT_EQ(game::money_text_truncated(c.money), c.truncated);
  }
}

TEST(MoneyText, BrokenValuesShowZeroRatherThanGarbage) {
  EXPECT_EQ(game::money_text(std::numeric_limits<float>::quiet_NaN()), "$ 0");
  EXPECT_EQ(game::money_text_truncated(std::numeric_limits<float>::infinity()), "$ 0");
}

// The text of the last amount is kept for the next call: every call must
// still answer for its own amount, whatever came before it.
TEST(MoneyText, TheKeptTextFollowsEveryAmount) {
  const struct {
    float money;
    const char* text;
  } calls[] = {{12.0f, "$ 12"}, {12.0f, "$ 12"}, {13.0f, "$ 13"}, {12.0f, "$ 12"}, {-0.0f, "$ 0"},
               {0.0f, "$ 0"},   {2.5f, "$ 2"},   {std::numeric_limits<float>::quiet_NaN(), "$ 0"},
               {1e9f, "$ 1000000000"}, {12.4f, "$ 12"}};
  for (const auto& c : calls) {
    SCOPED_TRACE(c.money);
    EXPECT_EQ(game::money_text_view(c.money), c.text);
    EXPECT_EQ(game::money_text(c.money), c.text);
  }
  const std::string largest = game::money_text(std::numeric_limits<float>::max());
  EXPECT_EQ(game::money_text_view(std::numeric_limits<float>::max()), largest);
  EXPECT_EQ(largest.size(), 2u + 39u);  // every digit kept
}

TEST(MoneyText, CountdownSecondsRoundHalfToEven) {
  EXPECT_EQ(game::rounded_whole(12.5), "12");
  EXPECT_EQ(game::rounded_whole(13.5), "14");
  EXPECT_EQ(game::rounded_whole(59.98), "60");
}

}  // namespace

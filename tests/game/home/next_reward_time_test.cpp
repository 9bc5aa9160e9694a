// The stored next-reward time: decimal text of a 64-bit value, local-time
// kind in bits 63 and 62, 100 ns ticks since 0001-01-01 UTC below them.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "game/home/next_reward_time.h"

namespace {

using namespace game::reward_time;
using std::chrono::system_clock;

TEST(NextRewardTime, AnInstantIsWrittenAsANegativeLocalTimeValue) {
  // 2026-12-23 00:00:00 UTC: 1,798,070,400 s after 1970.
  const auto instant = system_clock::time_point(std::chrono::seconds(1'798'070'400));
  const std::int64_t ticks = ticks_of(instant);
  EXPECT_EQ(ticks, kUnixEpochTicks + 1'798'070'400LL * kTicksPerSecond);
  const std::string text = encode(ticks);
  // Bit 63 set, bit 62 clear, the ticks below.
  EXPECT_EQ(text, std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (1ULL << 63))));
  EXPECT_EQ(text.front(), '-');
  EXPECT_EQ(decode(text), ticks);
  EXPECT_EQ(ticks_of(system_clock::time_point{}), kUnixEpochTicks);
}

TEST(NextRewardTime, TheEndsOfTheRangeRoundTrip) {
  for (std::int64_t ticks : {std::int64_t{0}, std::int64_t{1}, kMaxTicks}) {
    SCOPED_TRACE(ticks);
    EXPECT_EQ(decode(encode(ticks)), ticks);
  }
  EXPECT_EQ(encode(0), "-9223372036854775808");
  // Out of range instants are held at the ends, never wrapped into another kind.
  EXPECT_EQ(decode(encode(-5)), 0);
  EXPECT_EQ(decode(encode(kMaxTicks + 1000)), kMaxTicks);
}

TEST(NextRewardTime, TextsThatAreNotALocalTimeAreRefused) {
  const std::string other_kinds[] = {
      "638000000000000000",                                     // bits 00: no kind
      std::to_string(std::int64_t{1} << 62 | 638000000000000000),  // bits 01: universal time
      "-1",                                                     // bits 11
  };
  const char* not_numbers[] = {"", "tomorrow", "12x", " -8584035353752505313", "-8584035353752505313 ",
                               "+5", "-", "0x10", "-99999999999999999999", "1e18", "-8584035353752505313.0"};
  for (const std::string& text : other_kinds) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decode(text));
  }
  for (const char* text : not_numbers) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decode(text));
  }
}

TEST(NextRewardTime, SecondsBecomeTicksWithoutOverflow) {
  EXPECT_EQ(seconds_to_ticks(7200), 7200 * kTicksPerSecond);
  EXPECT_EQ(seconds_to_ticks(-30), -30 * kTicksPerSecond);
  EXPECT_GT(seconds_to_ticks(std::numeric_limits<std::int64_t>::max()), 0);
  EXPECT_LT(seconds_to_ticks(std::numeric_limits<std::int64_t>::min()), 0);
}

}  // namespace

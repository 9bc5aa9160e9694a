/*
 * Converts between clock instants, ticks and the saved text without keeping any state. decode
 * undoes encode for ticks from 0 to kMaxTicks.
 */
#include "game/home/next_reward_time.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game::reward_time {

namespace {
constexpr std::uint64_t kKindMask = std::uint64_t{3} << 62;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;
}  // namespace

std::int64_t ticks_of(std::chrono::system_clock::time_point instant) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const std::int64_t since_unix = std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count();
  // The clock's own range (a few centuries around 1970) keeps this sum far from overflow.
  return std::clamp(since_unix + kUnixEpochTicks, std::int64_t{0}, kMaxTicks);
}

std::string encode(std::int64_t ticks) {
  // The kind sets bit 63, so each stored text is a negative number: 0 ticks become
  // -9223372036854775808.
  const auto bits = static_cast<std::uint64_t>(std::clamp(ticks, std::int64_t{0}, kMaxTicks)) | kLocalKind;
  return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> decode(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so comparing stop with end rejects text
  // such as "12x".
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(value);
  if ((bits & kKindMask) != kLocalKind) return std::nullopt;
  return static_cast<std::int64_t>(bits & ~kKindMask);
}

std::int64_t seconds_to_ticks(std::int64_t seconds) {
  // The limit is 922,337,203,685 seconds; anything beyond it, in either direction, is cut to it
  // before multiplying.
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kTicksPerSecond;
  return std::clamp(seconds, -limit, limit) * kTicksPerSecond;
}

}  // namespace game::reward_time

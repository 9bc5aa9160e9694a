#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The daily reward's stored time: the decimal text of a signed 64-bit value
// whose bits 63 and 62 hold the kind of time (10 for local time, the only
// kind written) and whose bits 61 to 0 count 100 ns ticks since
// 0001-01-01 00:00:00 UTC. Saved games hold this form, so it never changes.
namespace reward_time {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr std::int64_t kMaxTicks = (std::int64_t{1} << 62) - 1;

// Ticks of a wall-clock instant, kept within what the stored form can hold.
std::int64_t ticks_of(std::chrono::system_clock::time_point instant);

// The stored text of an instant given in ticks (clamped to 0..kMaxTicks).
std::string encode(std::int64_t ticks);

// The ticks of a stored text; nothing for a text that is not a decimal
// 64-bit integer, or holds another kind of time than local.
std::optional<std::int64_t> decode(std::string_view text);

// Whole seconds as ticks, saturating instead of overflowing.
std::int64_t seconds_to_ticks(std::int64_t seconds);

}  // namespace reward_time
}  // namespace game

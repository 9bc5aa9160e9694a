#include "game/state/money_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>

namespace game {

std::string rounded_whole(double value) {
  if (!std::isfinite(value)) return "0";
  // nearbyint rounds half to even under the default rounding mode.
  const double whole = std::nearbyint(value);
  char buffer[64];
  // Every frame prints several of these: whole numbers that fit go through
  // to_chars, the rest (beyond 2^63) through printf's plain digits.
  if (std::fabs(whole) < 9.2e18) {
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(whole));
    if (ec == std::errc()) return std::string(buffer, end);
  }
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

std::string money_text(float money) {
  // Every station and the heads-up display show the same amount each frame:
  // the last text is kept (by the float's bits, so -0 and NaN stay distinct).
  thread_local bool known = false;
  thread_local std::uint32_t last_bits = 0;
  thread_local std::string last_text;
  const auto bits = std::bit_cast<std::uint32_t>(money);
  if (!known || bits != last_bits) {
    last_text = "$ " + rounded_whole(money);
    last_bits = bits;
    known = true;
  }
  return last_text;
}

std::string money_text_truncated(float money) {
  if (!std::isfinite(money)) return "$ 0";
  return "$ " + rounded_whole(std::trunc(static_cast<double>(money)));
}

}  // namespace game

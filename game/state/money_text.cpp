#include "game/state/money_text.h"

#include <charconv>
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

std::string money_text(float money) { return "$ " + rounded_whole(money); }

std::string money_text_truncated(float money) {
  if (!std::isfinite(money)) return "$ 0";
  return "$ " + rounded_whole(std::trunc(static_cast<double>(money)));
}

}  // namespace game

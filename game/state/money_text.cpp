#include "game/state/money_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>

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

namespace {
// The last text made, by the float's bits (so -0 and NaN stay distinct).
// Plain data, so reaching a thread's copy costs no initialisation check.
struct KeptMoneyText {
  bool known;
  std::uint32_t bits;
  std::size_t size;
  char text[64];  // "$ " and at most 39 digits and a sign
};
thread_local KeptMoneyText kept{};
}  // namespace

std::string_view money_text_view(float money) {
  const auto bits = std::bit_cast<std::uint32_t>(money);
  if (!kept.known || bits != kept.bits) {
    const std::string text = "$ " + rounded_whole(money);
    kept.size = std::min(text.size(), sizeof kept.text);
    std::memcpy(kept.text, text.data(), kept.size);
    kept.bits = bits;
    kept.known = true;
  }
  return {kept.text, kept.size};
}

std::string money_text(float money) { return std::string(money_text_view(money)); }

std::string money_text_truncated(float money) {
  if (!std::isfinite(money)) return "$ 0";
  return "$ " + rounded_whole(std::trunc(static_cast<double>(money)));
}

}  // namespace game

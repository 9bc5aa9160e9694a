#include "game/state/money_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// The digits of `value` rounded half to even, written at `out`; returns the end.
char* write_rounded_whole(double value, char* out, char* end) {
  if (!std::isfinite(value)) {
    *out = '0';
    return out + 1;
  }
  // nearbyint rounds half to even under the default rounding mode.
  const double whole = std::nearbyint(value);
  // Every frame prints several of these: whole numbers that fit go through
  // to_chars, the rest (beyond 2^63) through printf's plain digits.
  if (std::fabs(whole) < 9.2e18) {
    auto [next, ec] = std::to_chars(out, end, static_cast<long long>(whole));
    if (ec == std::errc()) return next;
  }
  const int n = std::snprintf(out, static_cast<std::size_t>(end - out), "%.0f", whole);
  return n < 0 ? out : std::min(out + n, end - 1);
}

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

std::string rounded_whole(double value) {
  char buffer[64];
  return std::string(buffer, write_rounded_whole(value, buffer, buffer + sizeof buffer));
}

std::string_view money_text_view(float money) {
  const auto bits = std::bit_cast<std::uint32_t>(money);
  if (!kept.known || bits != kept.bits) {
    kept.text[0] = '$';
    kept.text[1] = ' ';
    const char* end = write_rounded_whole(money, kept.text + 2, kept.text + sizeof kept.text);
    kept.size = static_cast<std::size_t>(end - kept.text);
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

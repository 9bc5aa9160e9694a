#include "game/state/money_text.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace game {

std::string rounded_whole(double value) {
  if (!std::isfinite(value)) return "0";
  // nearbyint rounds half to even under the default rounding mode.
  const double whole = std::nearbyint(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole == 0 ? 0.0 : whole);  // no "-0"
  return buffer;
}

std::string money_text(float money) { return "$ " + rounded_whole(money); }

std::string money_text_truncated(float money) {
  if (!std::isfinite(money)) return "$ 0";
  return "$ " + rounded_whole(std::trunc(static_cast<double>(money)));
}

}  // namespace game

#pragma once

#include <string>

namespace game {

// "$ " and the money rounded half to even, as every money label shows it.
// Large amounts stay plain whole-number digits, never an exponent form.
std::string money_text(float money);

// "$ " and the money truncated toward zero (the background store's coin label).
std::string money_text_truncated(float money);

// A whole number rounded half to even, in plain digits ("12 Sec" countdowns).
std::string rounded_whole(double value);

}  // namespace game

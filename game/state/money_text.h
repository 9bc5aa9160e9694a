#pragma once

#include <string>
#include <string_view>

namespace game {

// "$ " and the money rounded half to even, as every money label shows it.
// Large amounts stay plain whole-number digits, never an exponent form.
std::string money_text(float money);
// The same text without a copy: valid until the next call on this thread.
// Every station and the heads-up display show the same amount each frame,
// so the text of the last amount is kept.
std::string_view money_text_view(float money);

// "$ " and the money truncated toward zero (the background store's coin label).
std::string money_text_truncated(float money);

// A whole number rounded half to even, in plain digits ("12 Sec" countdowns).
std::string rounded_whole(double value);

}  // namespace game

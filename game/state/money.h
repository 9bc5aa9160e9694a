#pragma once

namespace engine {
class Engine;
}

namespace game {

// Every change of "Money" goes through these. Money stays a 32-bit float.
// Below $524,288, where a float shows every amount the game pays, the plain
// float sum is stored, bit for bit what the float arithmetic gives. From
// there (or wherever a float cannot show an amount at all) the helper keeps
// books instead: what was earned minus what Money holds is carried, signed,
// so that sums that round up and sums that round down even out and Money
// stays the nearest float to what was earned. The
// carry is saved beside Money (it survives a quit) and belongs to the Money
// it was taken against: a purchase, or any write of Money that is not a
// gain, clears it.
void add_money(engine::Engine& engine, float amount);
// A price paid: plain float subtraction; the carry goes.
void spend_money(engine::Engine& engine, float amount);

// Whether `money` buys something of `price`: whole dollars only (499.9 does
// not buy a 500 item), compared in double so that no amount overflows.
bool can_afford(float money, int price);

// What is carried: earned and not yet in "Money" (negative: Money holds more).
double carried_money(engine::Engine& engine);

}  // namespace game

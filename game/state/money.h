#pragma once

namespace engine {
class Engine;
}

namespace game {

// Every change of "Money" goes through these two. Money stays a 32-bit
// float with float arithmetic, but no earning is lost to rounding: from
// 524,288 a float cannot take +0.025, so an addition that would leave the
// money unchanged is carried (in this run's memory) and paid as soon as the
// carried sum moves the money, the remainder carried on. While nothing is
// carried every result is the plain float sum.
void add_money(engine::Engine& engine, float amount);
// A price paid: plain float subtraction (the carry is left as it is).
void spend_money(engine::Engine& engine, float amount);

// What is carried and not yet in "Money" (for tests and the benchmark).
double carried_money(engine::Engine& engine);

}  // namespace game

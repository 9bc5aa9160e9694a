#include "game/state/money.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {
// Kept in double: it stays far below one step of the money, so no part of
// it is lost while it grows.
struct MoneyCarry {
  double pending = 0;
};
}  // namespace

void add_money(engine::Engine& engine, float amount) {
  engine::PreferenceStore& prefs = engine.prefs();
  const float money = prefs.get_float(keys::Money);
  double& carry = engine.context().get<MoneyCarry>().pending;
  if (carry == 0) {
    const float sum = money + amount;
    if (sum != money || amount == 0) {
      prefs.set_float(keys::Money, sum);
      return;
    }
    carry = amount;
    return;
  }
  carry += amount;
  const float sum = static_cast<float>(static_cast<double>(money) + carry);
  if (sum == money) return;
  // What the new value took of the carry (exact: both are floats this close).
  carry -= static_cast<double>(sum) - static_cast<double>(money);
  prefs.set_float(keys::Money, sum);
}

void spend_money(engine::Engine& engine, float amount) {
  engine::PreferenceStore& prefs = engine.prefs();
  prefs.set_float(keys::Money, prefs.get_float(keys::Money) - amount);
}

double carried_money(engine::Engine& engine) { return engine.context().get<MoneyCarry>().pending; }

}  // namespace game

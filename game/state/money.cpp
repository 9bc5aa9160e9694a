#include "game/state/money.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

constexpr float kMaxMoney = std::numeric_limits<float>::max();
// Below this a float still shows the smallest amount the game pays (+0.025)
// to within half a step, and every balance is the plain float sum, bit for
// bit what saved games and the design's arithmetic hold. From here on a
// float sum can lose an amount, or round it up by half again, so Money
// follows the books.
constexpr float kPlainSumsBelow = 524288;

// The carry in memory, with the Money it was taken against. Kept in double:
// it stays within one step of the money, far inside a double's precision.
struct MoneyCarry {
  bool loaded = false;
  double pending = 0;
  float money_at = 0;
};

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The distance from the money to the next float away from zero.
double step_at(float money) {
  const float size = std::fabs(money);
  if (!(size < kMaxMoney)) return std::numeric_limits<double>::infinity();
  return static_cast<double>(std::nextafter(size, kMaxMoney)) - static_cast<double>(size);
}

// Saved as "<carry> <money>", each the shortest text that reads back to the
// same bits, so a quit between two earnings pays what no quit pays.
std::string encode(double carry, float money) {
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, carry).ptr;
  *end++ = ' ';
  end = std::to_chars(end, buffer + sizeof buffer, money).ptr;
  return std::string(buffer, end);
}

struct SavedCarry {
  double carry;
  float money;
};

std::optional<SavedCarry> decode(std::string_view text) {
  SavedCarry saved{};
  const char* end = text.data() + text.size();
  const auto first = std::from_chars(text.data(), end, saved.carry);
  if (first.ec != std::errc() || first.ptr == end || *first.ptr != ' ') return std::nullopt;
  const auto second = std::from_chars(first.ptr + 1, end, saved.money);
  if (second.ec != std::errc() || second.ptr != end) return std::nullopt;
  return saved;
}

// The carry that belongs to the money held now: read from the save once per
// run, and dropped when Money was written by anything but this helper.
MoneyCarry& carry_for(engine::Engine& engine, float money) {
  MoneyCarry& c = engine.context().get<MoneyCarry>();
  if (!c.loaded) {
    c.loaded = true;
    c.pending = 0;
    const std::string& text = engine.prefs().get_string(keys::MoneyCarry);
    if (text.empty()) return c;
    const std::optional<SavedCarry> saved = decode(text);
    if (saved && std::isfinite(saved->carry) && std::fabs(saved->carry) <= step_at(money) &&
        same_bits(saved->money, money)) {
      c.pending = saved->carry;
      c.money_at = money;
    } else if (!saved || !std::isfinite(saved->carry) || std::fabs(saved->carry) > step_at(saved->money)) {
      engine.log().warn("saved money carry \"" + text + "\" is not a finite carry within a step of the money; ignored");
    }
    // A carry taken against other money (Money written since) simply no longer applies.
  } else if (c.pending != 0 && !same_bits(c.money_at, money)) {
    c.pending = 0;
  }
  return c;
}

void save_carry(engine::Engine& engine, const MoneyCarry& c) {
  engine::PreferenceStore& prefs = engine.prefs();
  if (c.pending != 0) prefs.set_string(keys::MoneyCarry, encode(c.pending, c.money_at));
  else if (prefs.has_key(keys::MoneyCarry)) prefs.delete_key(keys::MoneyCarry);
}

}  // namespace

void add_money(engine::Engine& engine, float amount) {
  if (!(amount > 0)) {
    if (amount < 0) spend_money(engine, -amount);
    return;  // nothing, or not a number
  }
  engine::PreferenceStore& prefs = engine.prefs();
  const float money = prefs.get_float(keys::Money);
  MoneyCarry& c = carry_for(engine, money);
  if (c.pending == 0 && std::fabs(money) < kPlainSumsBelow && static_cast<double>(amount) > step_at(money) / 2) {
    prefs.set_float(keys::Money, money + amount);
    return;
  }
  // Doubles hold these sums to far below a cent at any money a float shows.
  const double owed = static_cast<double>(money) + c.pending + static_cast<double>(amount);
  float paid = kMaxMoney;
  if (owed < static_cast<double>(kMaxMoney)) {
    paid = static_cast<float>(owed);
    c.pending = owed - static_cast<double>(paid);
  } else {
    c.pending = 0;  // the float's top: nothing beyond it can be shown or carried
  }
  c.money_at = paid;
  prefs.set_float(keys::Money, paid);
  save_carry(engine, c);
}

void spend_money(engine::Engine& engine, float amount) {
  engine::PreferenceStore& prefs = engine.prefs();
  const float money = prefs.get_float(keys::Money);
  MoneyCarry& c = carry_for(engine, money);
  c.pending = 0;
  prefs.set_float(keys::Money, money - amount);
  save_carry(engine, c);
}

double carried_money(engine::Engine& engine) {
  return carry_for(engine, engine.prefs().get_float(keys::Money)).pending;
}

bool can_afford(float money, int price) { return std::trunc(static_cast<double>(money)) >= price; }

}  // namespace game

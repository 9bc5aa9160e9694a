#include "game/shop/item_in_use.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/shop/store_category.h"
#include "game/state/boost_timers.h"
#include "game/state/pref_keys.h"
#include "game/state/template_names.h"

namespace game {

namespace {

// A machine category: the item name's form, the equipped key (written by a
// purchase and by the gear screen) and the machine shown until one is.
struct EquippedMachine {
  std::string_view name_prefix;
  const engine::PrefKey& equipped;
  std::string_view first;
};

const EquippedMachine kMachines[] = {
    {"Cycle-", keys::BikeInUse, templates::FirstBike},
    {"RunningCycle", keys::TreadmillInUse, "RunningCycle1"},
    {"PullDownMachine", keys::PullDownMachineInUse, "PullDownMachine1"},
};

constexpr std::string_view kPowerPrefix = "Power";

}  // namespace

bool item_in_use(engine::Engine& engine, std::string_view item_name) {
  const engine::PreferenceStore& p = engine.prefs();
  for (const EquippedMachine& m : kMachines) {
    if (!item_name.starts_with(m.name_prefix)) continue;
    const std::string& equipped = p.get_string(m.equipped);
    return item_name == (equipped.empty() ? m.first : std::string_view(equipped));
  }
  if (item_name.starts_with(kPowerPrefix))
    return engine.context().get<BoostTimers>().power > 0 && item_name == p.get_string(keys::LastPowerItem);
  const std::optional<int> dumbbell = parse_count(item_name);
  return dumbbell && *dumbbell == p.get_int(keys::DumbbellPicture);
}

}  // namespace game

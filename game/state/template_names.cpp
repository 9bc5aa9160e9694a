/*
 * Expands a table of names and numbered prefixes into one required template per name, each paired
 * with its content file.
 */
#include "game/state/template_names.h"

#include <string>

#include "engine/core/behaviour_type.h"

namespace game::templates {

namespace {

struct NamedFamily {
  const char* prefix;  // the whole name when `last` is 0
  int last;            // names run prefix + "1" ... prefix + last
  const char* file;
};

// The Power count has to keep up with kPowerItems: a fifth item there is not required here until
// `last` becomes 5.
constexpr NamedFamily kNamedTemplates[] = {
    {NoStamina, 0, "popups.json"},        {NoInternet, 0, "popups.json"},
    {ScoreImage, 0, "popups.json"},       {ScoreImagePlayer, 0, "popups.json"},
    {ScoreCaptionImage, 0, "popups.json"}, {StarDust, 0, "popups.json"},
    {BuyPopup, 0, "popups.json"},         {NoEnoughCoin, 0, "popups.json"},
    {NotPower, 0, "popups.json"},         {NewItemBurst, 0, "popups.json"},
    {"Cycle-", 5, "machines.json"},       {"RunningCycle", 5, "machines.json"},
    {"PullDownMachine", 5, "machines.json"},
    {"Power", 4, "items.json"},           {EmojiPrefix, 4, "items.json"},
};

}  // namespace

void require_named_templates(engine::BehaviourRegistry& registry) {
  for (const NamedFamily& family : kNamedTemplates) {
    // A row with `last` 0 registers its bare name and skips the loop below; "Cycle-" with 5
    // registers "Cycle-1" to "Cycle-5", never the prefix alone.
    if (family.last == 0) registry.require_template(family.prefix, family.file);
    for (int n = 1; n <= family.last; ++n) registry.require_template(family.prefix + std::to_string(n), family.file);
  }
}

}  // namespace game::templates

#pragma once

#include <optional>
#include <string_view>

namespace game {

// The five kinds of goods in the store, and what each writes.
enum class StoreCategory { bike, dumbbell, treadmill, pull_down, power };

struct StoreCategoryRule {
  StoreCategory category;
  const char* stat_label;  // before the item's stat on the buy pop-up
  const char* tag;         // written to "cycleTag" at the tap; the buy button reads it back
};

inline constexpr StoreCategoryRule kStoreCategories[] = {
    {StoreCategory::bike, "SPEED : ", "cycle"},
    {StoreCategory::dumbbell, "WEIGHT : ", "dumb"},
    {StoreCategory::treadmill, "SPEED : ", "runningcycle"},
    {StoreCategory::pull_down, "SPEED : ", "PullDownMachineTag"},
    {StoreCategory::power, "POWER : ", "power"},
};

const StoreCategoryRule& rule_of(StoreCategory category);
// The category whose tag this is; nothing for any other text.
std::optional<StoreCategory> category_of_tag(std::string_view tag);

// A whole number written in plain decimal digits (prices, dumbbell indexes).
std::optional<int> parse_count(std::string_view text);

inline constexpr const char* kOwned = "isAvailable";

}  // namespace game

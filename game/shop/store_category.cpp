/*
 * Looks up store categories by value or by tag in one shared table, and reads whole numbers from
 * text.
 */
#include "game/shop/store_category.h"

#include <charconv>

namespace game {

const StoreCategoryRule& rule_of(StoreCategory category) {
  for (const StoreCategoryRule& rule : kStoreCategories)
    if (rule.category == category) return rule;
  return kStoreCategories[0];
}

std::optional<StoreCategory> category_of_tag(std::string_view tag) {
  for (const StoreCategoryRule& rule : kStoreCategories)
    if (tag == rule.tag) return rule.category;
  return std::nullopt;
}

std::optional<int> parse_count(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text, a minus sign and a value too large for int are all refused: "12" gives 12,
  // "12kg" nothing.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace game

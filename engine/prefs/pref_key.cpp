#include "engine/prefs/pref_key.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

struct Interned {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::mutex mutex;
  std::deque<std::string> texts;  // by id; a deque never moves what it holds, so views stay valid
  std::unordered_map<std::string_view, std::uint32_t, Hash, std::equal_to<>> ids;
};

// Made on first use and never destroyed: keys are constants of static
// storage, and a store may still look texts up while statics are torn down.
Interned& interned() {
  static Interned* table = new Interned();
  return *table;
}

}  // namespace

PrefKey::PrefKey(std::string_view text) {
  Interned& table = interned();
  std::lock_guard lock(table.mutex);
  if (auto it = table.ids.find(text); it != table.ids.end()) {
    text_ = it->first;
    id_ = it->second;
    return;
  }
  id_ = static_cast<std::uint32_t>(table.texts.size());
  const std::string& kept = table.texts.emplace_back(text);
  text_ = kept;
  table.ids.emplace(text_, id_);
}

std::optional<std::uint32_t> PrefKey::id_of(std::string_view text) {
  Interned& table = interned();
  std::lock_guard lock(table.mutex);
  auto it = table.ids.find(text);
  if (it == table.ids.end()) return std::nullopt;
  return it->second;
}

std::string_view PrefKey::text_of(std::uint32_t id) {
  Interned& table = interned();
  std::lock_guard lock(table.mutex);
  return id < table.texts.size() ? std::string_view(table.texts[id]) : std::string_view();
}

std::uint32_t PrefKey::interned_count() {
  Interned& table = interned();
  std::lock_guard lock(table.mutex);
  return static_cast<std::uint32_t>(table.texts.size());
}

}  // namespace engine

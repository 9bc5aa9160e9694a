#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine {

// All saved progress of the game, in memory: text keys to int32, float32 or
// text. A missing key (or a key of another kind) reads 0, 0.0f or "".
// Reads and writes are one hash lookup on the string_view, with no temporary
// string; a write of the value a key already holds changes nothing.
//
// The store remembers which keys changed or were deleted since the last save
// (and whether everything was deleted), so that PrefsDatabase writes only
// those. Main thread only.
class PreferenceStore final {
 public:
  struct Entry {
    std::string_view key;
    const PrefValue& value;
  };

  int32_t get_int(std::string_view key) const;
  float get_float(std::string_view key) const;
  const std::string& get_string(std::string_view key) const;
  // The stored value of any kind; null when missing. Valid until the next write.
  const PrefValue* find(std::string_view key) const;
  bool has_key(std::string_view key) const { return find(key) != nullptr; }
  std::optional<PrefKind> kind_of(std::string_view key) const;

  // A key written with one kind and then another simply takes the new kind.
  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  void set(std::string_view key, const PrefValue& value);

  void delete_key(std::string_view key);
  void delete_all();

  std::size_t size() const { return live_count_; }
  bool empty() const { return live_count_ == 0; }
  // Every key in byte order of the key, for dumps. Valid until the next write.
  std::vector<Entry> entries() const;

  // --- For the persistence layer ---
  bool has_unsaved_changes() const { return deleted_all_ || !unsaved_.empty(); }
  // True when delete_all ran since the last save: the saved copy must be
  // cleared before the changed keys are written.
  bool deleted_all_since_save() const { return deleted_all_; }
  // Calls f(key, value) for every key changed since the last save; value is
  // null for a key that is now missing.
  template <class F>
  void for_each_unsaved(F&& f) const {
    for (const Node* node : unsaved_) f(std::string_view(node->first), node->second.value ? &*node->second.value : nullptr);
  }
  // The pending changes reached the disk.
  void mark_saved();
  // Empties the store with nothing pending, ready to be filled from disk.
  void reset();
  // Adds a value read from disk; it is not a change to be saved.
  void load_saved(std::string_view key, PrefValue value);

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  // A deleted key stays as an empty slot until the deletion is saved.
  struct Slot {
    std::optional<PrefValue> value;
    bool unsaved = false;
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;
  using Node = Map::value_type;

  template <class T, class V>
  void write(std::string_view key, const V& value);
  void mark_unsaved(Node& node);

  Map slots_;
  // Nodes of an unordered_map keep their address on rehash, so these stay
  // valid until mark_saved or delete_all removes slots.
  std::vector<Node*> unsaved_;
  std::size_t live_count_ = 0;
  bool deleted_all_ = false;
};

}  // namespace engine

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

#include "engine/prefs/pref_key.h"
#include "engine/prefs/pref_value.h"

namespace engine {

// All saved progress of the game, in memory: text keys to int32, float32 or
// text. A missing key (or a key of another kind) reads 0, 0.0f or "".
// A key named in the code (a PrefKey) reaches its slot through its id, with
// no hashing; a text key is one hash lookup on the string_view, with no
// temporary string. Both reach the same slot. A write of the value a key
// already holds changes nothing.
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

  PreferenceStore();
  // The slot table points into the map's nodes, which a move keeps and a copy would not.
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  PreferenceStore(PreferenceStore&&) = default;
  PreferenceStore& operator=(PreferenceStore&&) = default;

  int32_t get_int(const PrefKey& key) const { return int_in(find(key)); }
  float get_float(const PrefKey& key) const { return float_in(find(key)); }
  const std::string& get_string(const PrefKey& key) const { return text_in(find(key)); }
  int32_t get_int(std::string_view key) const { return int_in(find(key)); }
  float get_float(std::string_view key) const { return float_in(find(key)); }
  const std::string& get_string(std::string_view key) const { return text_in(find(key)); }
  // The stored value of any kind; null when missing. Valid until the next write.
  const PrefValue* find(const PrefKey& key) const { return value_in(node_of(key)); }
  const PrefValue* find(std::string_view key) const;
  bool has_key(const PrefKey& key) const { return find(key) != nullptr; }
  bool has_key(std::string_view key) const { return find(key) != nullptr; }
  std::optional<PrefKind> kind_of(std::string_view key) const;

  // A key written with one kind and then another simply takes the new kind.
  void set_int(const PrefKey& key, int32_t value) { write<int32_t>(node_for(key), value); }
  void set_float(const PrefKey& key, float value) { write<float>(node_for(key), value); }
  void set_string(const PrefKey& key, std::string_view value) { write<std::string>(node_for(key), value); }
  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  void set(std::string_view key, const PrefValue& value);

  void delete_key(const PrefKey& key) { erase_value(linked_node(key)); }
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
    std::uint32_t key_id = PrefKey::kNoId;  // the interned key this slot answers for, if any
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;
  using Node = Map::value_type;

  static const PrefValue* value_in(const Node* node) {
    return node != nullptr && node->second.value ? &*node->second.value : nullptr;
  }
  static int32_t int_in(const PrefValue* value) {
    const int32_t* i = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
    return i != nullptr ? *i : 0;
  }
  static float float_in(const PrefValue* value) {
    const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
    return f != nullptr ? *f : 0.0f;
  }
  static const std::string& text_in(const PrefValue* value);

  const Node* node_of(const PrefKey& key) const {
    if (key.id() < by_key_id_.size()) return by_key_id_[key.id()];
    return find_node(key.text());  // a key interned after this store was made
  }
  Node* linked_node(const PrefKey& key) {
    if (key.id() >= by_key_id_.size()) link_ids_below(key.id() + 1);
    return by_key_id_[key.id()];
  }
  Node& node_for(const PrefKey& key) {
    Node* node = linked_node(key);
    return node != nullptr ? *node : add_node(key.text(), key.id());
  }
  const Node* find_node(std::string_view key) const;
  Node& node_for(std::string_view key);
  Node& add_node(std::string_view key, std::uint32_t key_id);
  // Extends the slot table to every id below `count`, finding the slots that
  // keys interned since the store was made already have.
  void link_ids_below(std::uint32_t count);
  void forget_node(const Node& node);

  template <class T, class V>
  void write(Node& node, const V& value) {
    Slot& slot = node.second;
    if (!slot.value) {
      slot.value.emplace(std::in_place_type<T>, value);
      ++live_count_;
    } else if (T* held = std::get_if<T>(&*slot.value)) {
      if constexpr (std::is_same_v<T, float>) {
        if (same_float(*held, value)) return;
      } else if constexpr (std::is_same_v<T, std::string>) {
        if (same_text(*held, value)) return;
      } else {
        if (*held == value) return;
      }
      *held = value;  // in place: a text keeps its buffer
    } else {
      slot.value->template emplace<T>(value);
    }
    mark_unsaved(node);
  }
  void erase_value(Node* node);
  void mark_unsaved(Node& node) {
    if (node.second.unsaved) return;
    node.second.unsaved = true;
    unsaved_.push_back(&node);
  }

  Map slots_;
  // The slot of each interned key, by key id; null where the key has no slot.
  // It covers the ids interned when the store was made and grows when a
  // later key is written. Nodes of an unordered_map keep their address on
  // rehash, so these and unsaved_ stay valid until a slot is removed.
  std::vector<Node*> by_key_id_;
  std::vector<Node*> unsaved_;
  std::size_t live_count_ = 0;
  bool deleted_all_ = false;
};

}  // namespace engine

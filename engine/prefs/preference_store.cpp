/*
 * Keeps three views of the store's slots in step: the map that owns the nodes, the table from key
 * id to node, and the list of nodes with pending changes. A write by text finds or adds a node and
 * passes it to the shared write, which queues it if the value changed; a deletion empties the slot
 * and queues it too. Once the pending changes are on disk, mark_saved empties the queue and
 * removes the emptied slots. Filling from disk is reset followed by load_saved, and neither queues
 * anything.
 */
#include "engine/prefs/preference_store.h"

#include <algorithm>

namespace engine {

namespace {

// Texts are returned by reference, so a missing one needs an object that outlives the call.
const std::string kEmptyText;

}  // namespace

const std::string& PreferenceStore::text_in(const PrefValue* value) {
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : kEmptyText;
}

PreferenceStore::PreferenceStore() : by_key_id_(PrefKey::interned_count(), nullptr) {}

const PreferenceStore::Node* PreferenceStore::find_node(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : &*it;
}

const PrefValue* PreferenceStore::find(std::string_view key) const { return value_in(find_node(key)); }

std::optional<PrefKind> PreferenceStore::kind_of(std::string_view key) const {
  const PrefValue* value = find(key);
  if (value == nullptr) return std::nullopt;
  return engine::kind_of(*value);
}

PreferenceStore::Node& PreferenceStore::node_for(std::string_view key) {
  auto it = slots_.find(key);
  if (it != slots_.end()) return *it;
  // The id lookup matters: for an id the table covers, node_of trusts the entry and does not fall
  // back to the text, so an unlinked slot would read as missing.
  return add_node(key, PrefKey::id_of(key).value_or(PrefKey::kNoId));
}

PreferenceStore::Node& PreferenceStore::add_node(std::string_view key, std::uint32_t key_id) {
  Node& node = *slots_.try_emplace(std::string(key)).first;
  if (key_id != PrefKey::kNoId) {
    // With a table of 5 and key_id 7, this appends entries 5, 6 and 7, so the index below is in
    // range.
    if (key_id >= by_key_id_.size()) link_ids_below(key_id + 1);
    node.second.key_id = key_id;
    by_key_id_[key_id] = &node;
  }
  return node;
}

void PreferenceStore::link_ids_below(std::uint32_t count) {
  for (auto id = static_cast<std::uint32_t>(by_key_id_.size()); id < count; ++id) {
    auto it = slots_.find(PrefKey::text_of(id));
    Node* node = it == slots_.end() ? nullptr : &*it;
    if (node != nullptr) node->second.key_id = id;
    by_key_id_.push_back(node);
  }
}

void PreferenceStore::forget_node(const Node& node) {
  if (node.second.key_id != PrefKey::kNoId) by_key_id_[node.second.key_id] = nullptr;
}

void PreferenceStore::set_int(std::string_view key, int32_t value) { write<int32_t>(node_for(key), value); }
void PreferenceStore::set_float(std::string_view key, float value) { write<float>(node_for(key), value); }
void PreferenceStore::set_string(std::string_view key, std::string_view value) {
  write<std::string>(node_for(key), value);
}

void PreferenceStore::set(std::string_view key, const PrefValue& value) {
  Node& node = node_for(key);
  std::visit([&](const auto& v) { write<std::decay_t<decltype(v)>>(node, v); }, value);
}

void PreferenceStore::delete_key(std::string_view key) {
  auto it = slots_.find(key);
  if (it != slots_.end()) erase_value(&*it);
}

void PreferenceStore::erase_value(Node* node) {
  if (node == nullptr || !node->second.value) return;
  node->second.value.reset();
  --live_count_;
  mark_unsaved(*node);
}

void PreferenceStore::delete_all() {
  // An empty store with nothing pending already matches what is saved.
  if (slots_.empty()) return;
  reset();
  // Must follow reset, which clears this flag.
  deleted_all_ = true;
}

std::vector<PreferenceStore::Entry> PreferenceStore::entries() const {
  std::vector<const Node*> live;
  live.reserve(live_count_);
  for (const Node& node : slots_)
    if (node.second.value) live.push_back(&node);
  std::sort(live.begin(), live.end(), [](const Node* a, const Node* b) { return a->first < b->first; });
  std::vector<Entry> result;
  result.reserve(live.size());
  for (const Node* node : live) result.push_back(Entry{node->first, *node->second.value});
  return result;
}

void PreferenceStore::mark_saved() {
  for (Node* node : unsaved_) {
    if (node->second.value) {
      node->second.unsaved = false;
    } else {
      // The table entry goes first, while the node can still be read; left in place, it would
      // point to freed memory.
      forget_node(*node);
      slots_.erase(slots_.find(node->first));
    }
  }
  unsaved_.clear();
  deleted_all_ = false;
}

void PreferenceStore::reset() {
  slots_.clear();
  // The table keeps its length because ids outlive the slots; only the pointers died with the
  // nodes.
  std::fill(by_key_id_.begin(), by_key_id_.end(), nullptr);
  unsaved_.clear();
  live_count_ = 0;
  deleted_all_ = false;
}

void PreferenceStore::load_saved(std::string_view key, PrefValue value) {
  Node& node = node_for(key);
  // A key loaded twice is counted once, and the later value wins.
  if (!node.second.value) ++live_count_;
  node.second.value = std::move(value);
}

}  // namespace engine

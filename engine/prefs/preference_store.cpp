#include "engine/prefs/preference_store.h"

#include <algorithm>

namespace engine {

namespace {

const std::string kEmptyText;

}  // namespace

const PrefValue* PreferenceStore::find(std::string_view key) const {
  auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return nullptr;
  return &*it->second.value;
}

int32_t PreferenceStore::get_int(std::string_view key) const {
  const PrefValue* value = find(key);
  const int32_t* i = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
  return i != nullptr ? *i : 0;
}

float PreferenceStore::get_float(std::string_view key) const {
  const PrefValue* value = find(key);
  const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : 0.0f;
}

const std::string& PreferenceStore::get_string(std::string_view key) const {
  const PrefValue* value = find(key);
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : kEmptyText;
}

std::optional<PrefKind> PreferenceStore::kind_of(std::string_view key) const {
  const PrefValue* value = find(key);
  if (value == nullptr) return std::nullopt;
  return engine::kind_of(*value);
}

template <class T, class V>
void PreferenceStore::write(std::string_view key, const V& value) {
  auto it = slots_.find(key);
  if (it == slots_.end()) it = slots_.try_emplace(std::string(key)).first;
  Slot& slot = it->second;
  if (!slot.value) {
    slot.value.emplace(std::in_place_type<T>, value);
    ++live_count_;
  } else if (T* held = std::get_if<T>(&*slot.value)) {
    if constexpr (std::is_same_v<T, float>) {
      if (same_float(*held, value)) return;
    } else {
      if (*held == value) return;
    }
    *held = value;  // in place: a text keeps its buffer
  } else {
    slot.value->template emplace<T>(value);
  }
  mark_unsaved(*it);
}

void PreferenceStore::set_int(std::string_view key, int32_t value) { write<int32_t>(key, value); }
void PreferenceStore::set_float(std::string_view key, float value) { write<float>(key, value); }
void PreferenceStore::set_string(std::string_view key, std::string_view value) { write<std::string>(key, value); }

void PreferenceStore::set(std::string_view key, const PrefValue& value) {
  std::visit([&](const auto& v) { write<std::decay_t<decltype(v)>>(key, v); }, value);
}

void PreferenceStore::delete_key(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return;
  it->second.value.reset();
  --live_count_;
  mark_unsaved(*it);
}

void PreferenceStore::delete_all() {
  // An empty store with nothing pending already matches what is saved.
  if (slots_.empty()) return;
  slots_.clear();
  unsaved_.clear();
  live_count_ = 0;
  deleted_all_ = true;
}

void PreferenceStore::mark_unsaved(Node& node) {
  if (node.second.unsaved) return;
  node.second.unsaved = true;
  unsaved_.push_back(&node);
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
      slots_.erase(slots_.find(node->first));
    }
  }
  unsaved_.clear();
  deleted_all_ = false;
}

void PreferenceStore::reset() {
  slots_.clear();
  unsaved_.clear();
  live_count_ = 0;
  deleted_all_ = false;
}

void PreferenceStore::load_saved(std::string_view key, PrefValue value) {
  auto it = slots_.try_emplace(std::string(key)).first;
  if (!it->second.value) ++live_count_;
  it->second.value = std::move(value);
}

}  // namespace engine

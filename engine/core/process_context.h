#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Process-wide values (level watches, boost timers, reward flags) live here
// instead of in globals, so a relaunch and every test start afresh.
//
// Each value type gets a small number once per process, so get<T> reaches
// its value by position instead of hashing the type on every call (the
// station controllers ask for their watches every frame). The numbers name
// types, not values: the values themselves belong to each context.
class ProcessContext final {
 public:
  template <class T>
  T& get() {
    const std::size_t index = index_of<T>();
    if (index >= values_.size()) values_.resize(index + 1);
    std::shared_ptr<void>& value = values_[index];
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

 private:
  template <class T>
  static std::size_t index_of() {
    static const std::size_t index = next_index_.fetch_add(1, std::memory_order_relaxed);
    return index;
  }

  static inline std::atomic<std::size_t> next_index_{0};
  std::vector<std::shared_ptr<void>> values_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Process-wide values (level watches, boost timers, reward flags) live here
// instead of in globals, so a relaunch and every test start afresh.
class ProcessContext final {
 public:
  template <class T>
  T& get() {
    auto& slot = values_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace engine

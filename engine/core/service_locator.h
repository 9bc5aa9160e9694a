#pragma once

#include <typeindex>
#include <unordered_map>

namespace engine {

// Services the layers above hand to the engine (advertising, game services).
class ServiceLocator final {
 public:
  template <class T>
  void provide(T* service) { services_[std::type_index(typeid(T))] = service; }
  template <class T>
  T* find() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> services_;
};

}  // namespace engine

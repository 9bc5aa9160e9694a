#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An advert event that game code subscribes to, like an SDK's callback list.
// Subscribing the same handler twice makes it run twice (the game relies on
// that: two controllers may listen to the one rewarded-video object).
// Main thread only: the SDK raises events after handing them over to it.
template <class... Args>
class AdEvent final {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id subscribe(Handler handler) {
    const Id id = next_id_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
    return id;
  }

  // False when no such subscription exists (already removed, or never made).
  bool unsubscribe(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->live = false;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  void clear() {
    for (auto& entry : entries_) entry->live = false;
    entries_.clear();
  }

  std::size_t size() const { return entries_.size(); }

  // Runs the handlers subscribed when the event is raised, in subscription
  // order. A handler may subscribe or unsubscribe others: the walk is over a
  // copy, and one removed meanwhile is skipped.
  void raise(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->live && entry->handler) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id next_id_ = 1;
};

}  // namespace engine

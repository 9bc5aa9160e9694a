#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/ad_scheduler.h"

namespace engine {

class MainThreadQueue;

// The load state of one advert, shared by the main thread and the SDK's worker
// (which settles loads). Every read and write holds the lock.
class AdSlot final {
 public:
  // False while loading or showing, or once destroyed.
  bool begin_load();
  // The network answered; false when the advert was destroyed meanwhile. A
  // load that brings nothing keeps an advert loaded earlier.
  bool finish_load(bool filled);
  // Loaded and not showing: the advert is used up by the show.
  bool begin_show();
  void end_show();
  void destroy();

  bool loaded() const;
  bool loading() const;
  bool showing() const;
  bool destroyed() const;

 private:
  mutable std::mutex mutex_;
  bool loading_ = false;
  bool loaded_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
};

// The network's reply to one load.
struct LoadAnswer {
  bool filled = false;
  std::optional<std::string> error;  // nofill answers neither
};

LoadAnswer answer_load(const NetworkAnswer& network, std::string_view unit_id);

// Used on the worker: posts an event to the main thread, where it is raised
// only while both its advert object and the SDK are still alive.
class EventPoster final {
 public:
  using Observer = std::function<void(std::string_view)>;

  EventPoster(MainThreadQueue& queue, std::weak_ptr<const void> sdk_life, Observer observer);

  void post(std::string_view event, const std::weak_ptr<const void>& life, std::function<void()> raise) const;

 private:
  MainThreadQueue* queue_;
  std::weak_ptr<const void> sdk_life_;
  std::shared_ptr<const Observer> observer_;
};

}  // namespace engine

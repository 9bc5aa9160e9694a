/*
 * Guards one advert's load and show cycle with a lock, and carries the outcome of a load to the
 * main thread. A load runs from begin_load through answer_load to finish_load, and the poster then
 * queues the event. A show spends the loaded advert, so another load has to fill before the next
 * show.
 */
#include "engine/ads/ad_slot.h"

#include <utility>

#include "engine/core/main_thread_queue.h"

namespace engine {

bool AdSlot::begin_load() {
  std::lock_guard lock(mutex_);
  if (destroyed_ || loading_ || showing_) return false;
  loading_ = true;
  return true;
}

bool AdSlot::finish_load(bool filled) {
  std::lock_guard lock(mutex_);
  // Cleared even for a destroyed advert, because destroy leaves a load in flight marked as
  // loading.
  loading_ = false;
  if (destroyed_) return false;
  if (filled) loaded_ = true;
  return true;
}

bool AdSlot::begin_show() {
  std::lock_guard lock(mutex_);
  // A load in flight does not block a show; if it fills meanwhile, loaded_ turns true again for
  // the next one.
  if (destroyed_ || !loaded_ || showing_) return false;
  loaded_ = false;
  showing_ = true;
  return true;
}

void AdSlot::end_show() {
  std::lock_guard lock(mutex_);
  showing_ = false;
}

void AdSlot::destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  loaded_ = false;
  showing_ = false;
}

bool AdSlot::loaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool AdSlot::loading() const {
  std::lock_guard lock(mutex_);
  return loading_;
}

bool AdSlot::showing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

bool AdSlot::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

LoadAnswer answer_load(const NetworkAnswer& network, std::string_view unit_id) {
  // Checked before the mode, as a real network refuses a bad unit whatever it has to offer.
  if (unit_id.empty()) return {false, network.invalid_unit_message};
  if (!network.reachable) return {false, network.offline_message};
  switch (network.mode) {
    case AdNetworkMode::fill:
    case AdNetworkMode::close: return {true, std::nullopt};
    case AdNetworkMode::nofill: return {false, std::nullopt};
    case AdNetworkMode::fail: return {false, network.fail_message};
  }
  return {false, std::nullopt};
}

EventPoster::EventPoster(MainThreadQueue& queue, std::weak_ptr<const void> sdk_life, Observer observer)
    : queue_(&queue), sdk_life_(std::move(sdk_life)), observer_(observer ? std::make_shared<const Observer>(std::move(observer)) : nullptr) {}

void EventPoster::post(std::string_view event, const std::weak_ptr<const void>& life,
                       std::function<void()> raise) const {
  // The observer runs at once on the posting thread, even if the event is later dropped.
  if (observer_) (*observer_)(event);
  queue_->post([life, sdk_life = sdk_life_, raise = std::move(raise)] {
    // Checked when the queue runs the task, since either owner may go away after the post.
    if (!life.expired() && !sdk_life.expired()) raise();
  });
}

}  // namespace engine

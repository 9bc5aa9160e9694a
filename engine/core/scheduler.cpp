#include "engine/core/scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Game time is a sum of 1/60 s frames; a task of 0.3 s must be due on exactly
// the 18th frame despite rounding.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void Scheduler::add(Behaviour* owner, Kind kind, std::string name, double due, double period,
                    std::function<void()> run) {
  if (kind == Kind::call) cancel(owner, kind, name);
  Entry entry{owner, kind, std::move(name), due, period, next_order_++, std::move(run)};
  earliest_due_ = std::min(earliest_due_, due);
  (running_ ? added_while_running_ : entries_).push_back(std::move(entry));
}

void Scheduler::cancel(Behaviour* owner, Kind kind, std::string_view name) {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list)
      if (e.owner == owner && e.kind == kind && e.name == name) mark(e);
}

void Scheduler::cancel_kind(Behaviour* owner, Kind kind) {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list)
      if (e.owner == owner && e.kind == kind) mark(e);
}

void Scheduler::cancel_owner(Behaviour* owner) {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list)
      if (e.owner == owner) mark(e);
}

void Scheduler::clear() {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list) mark(e);
}

bool Scheduler::has(const Behaviour* owner, Kind kind, std::string_view name) const {
  for (const auto* list : {&entries_, &added_while_running_})
    for (const auto& e : *list)
      if (!e.cancelled && e.owner == owner && e.kind == kind && e.name == name) return true;
  return false;
}

std::size_t Scheduler::pending() const {
  std::size_t count = 0;
  for (const auto* list : {&entries_, &added_while_running_})
    for (const auto& e : *list) count += e.cancelled ? 0 : 1;
  return count;
}

void Scheduler::remove_cancelled() {
  if (!has_cancelled_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
  has_cancelled_ = false;
}

void Scheduler::run_due(double now, const std::function<bool(const Behaviour*)>& runnable) {
  // Most frames nothing is due yet.
  if (earliest_due_ > now + kTimeEpsilon) {
    remove_cancelled();
    return;
  }
  due_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].cancelled && entries_[i].due <= now + kTimeEpsilon) due_.push_back(i);
  std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
    const Entry &ea = entries_[a], &eb = entries_[b];
    return ea.due != eb.due ? ea.due < eb.due : ea.order < eb.order;
  });

  // While entries run, the list neither grows nor shrinks (what they add
  // waits aside, what they cancel is only marked), so each runs in place.
  running_ = true;
  for (std::size_t index : due_) {
    Entry& entry = entries_[index];
    if (entry.cancelled) continue;  // cancelled by an earlier entry of this run
    const bool repeats = entry.period > 0;
    const bool may_run = entry.kind == Kind::task || entry.owner == nullptr || runnable(entry.owner);
    if (repeats) {
      entry.due += entry.period;
    } else {
      mark(entry);
    }
    if (may_run) entry.run();
  }
  running_ = false;

  remove_cancelled();
  for (auto& e : added_while_running_)
    if (!e.cancelled) entries_.push_back(std::move(e));
  added_while_running_.clear();
  earliest_due_ = std::numeric_limits<double>::infinity();
  for (const Entry& e : entries_) earliest_due_ = std::min(earliest_due_, e.due);
}

}  // namespace engine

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
  (running_ ? added_while_running_ : entries_).push_back(std::move(entry));
}

void Scheduler::cancel(Behaviour* owner, Kind kind, std::string_view name) {
  auto mark = [&](std::vector<Entry>& list) {
    for (auto& e : list)
      if (e.owner == owner && e.kind == kind && e.name == name) e.cancelled = true;
  };
  mark(entries_);
  mark(added_while_running_);
}

void Scheduler::cancel_kind(Behaviour* owner, Kind kind) {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list)
      if (e.owner == owner && e.kind == kind) e.cancelled = true;
}

void Scheduler::cancel_owner(Behaviour* owner) {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list)
      if (e.owner == owner) e.cancelled = true;
}

void Scheduler::clear() {
  for (auto* list : {&entries_, &added_while_running_})
    for (auto& e : *list) e.cancelled = true;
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

void Scheduler::run_due(double now, const std::function<bool(const Behaviour*)>& runnable) {
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].cancelled && entries_[i].due <= now + kTimeEpsilon) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    const Entry &ea = entries_[a], &eb = entries_[b];
    return ea.due != eb.due ? ea.due < eb.due : ea.order < eb.order;
  });

  running_ = true;
  for (std::size_t index : due) {
    Entry& entry = entries_[index];
    if (entry.cancelled) continue;  // cancelled by an earlier entry of this run
    const bool repeats = entry.period > 0;
    const bool may_run = entry.kind == Kind::task || entry.owner == nullptr || runnable(entry.owner);
    if (repeats) {
      entry.due += entry.period;
    } else {
      entry.cancelled = true;
    }
    if (may_run) {
      // Copy: the entry's list may not move during the call, but the callee
      // may cancel this very entry, which must not destroy what is running.
      auto run = entry.run;
      run();
    }
  }
  running_ = false;

  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
  for (auto& e : added_while_running_)
    if (!e.cancelled) entries_.push_back(std::move(e));
  added_while_running_.clear();
}

}  // namespace engine

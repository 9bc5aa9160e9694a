#include "engine/ads/ad_scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {
// Frame durations of 1/60 s do not add up exactly; a request due at 0.5 s must
// still be answered on frame 30.
constexpr double kTimeSlack = 1e-7;
}  // namespace

void AdScheduler::schedule(double delay_seconds, Work work) {
  entries_.push_back(Entry{now_ + std::max(0.0, delay_seconds), next_order_++, std::move(work)});
}

std::vector<AdScheduler::Work> AdScheduler::take_due() {
  std::vector<Entry> due;
  auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.due > now_ + kTimeSlack; });
  std::move(it, entries_.end(), std::back_inserter(due));
  entries_.erase(it, entries_.end());
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  std::vector<Work> work;
  work.reserve(due.size());
  for (auto& entry : due) work.push_back(std::move(entry.work));
  return work;
}

}  // namespace engine

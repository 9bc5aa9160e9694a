#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// Timed tasks and delayed calls, in game time. An entry is owned by a
// behaviour (or by nobody, for engine work such as delayed destruction).
// Entries cancelled or added while entries run are only marked or queued, so
// the run never walks a list that is being edited.
class Scheduler final {
 public:
  enum class Kind { task, call };

  // A call with the same owner and name replaces the old one (no stacking);
  // tasks stack, as routines do.
  void add(Behaviour* owner, Kind kind, std::string name, double due, double period, std::function<void()> run);
  void cancel(Behaviour* owner, Kind kind, std::string_view name);
  void cancel_kind(Behaviour* owner, Kind kind);
  void cancel_owner(Behaviour* owner);
  void clear();
  bool has(const Behaviour* owner, Kind kind, std::string_view name) const;
  std::size_t pending() const;

  // Runs every entry due at `now` (in due order; equal times keep the order
  // they were added in). `runnable` says whether a call's owner may run now
  // (hidden behaviours skip their calls, repeating ones keep their rhythm).
  void run_due(double now, const std::function<bool(const Behaviour*)>& runnable);

 private:
  struct Entry {
    Behaviour* owner;
    Kind kind;
    std::string name;
    double due;
    double period;  // 0: once
    std::uint64_t order;
    std::function<void()> run;
    bool cancelled = false;
  };
  void mark(Entry& entry) {
    entry.cancelled = true;
    has_cancelled_ = true;
  }
  void remove_cancelled();

  std::vector<Entry> entries_;
  std::vector<Entry> added_while_running_;
  std::vector<std::size_t> due_;  // kept, so a run allocates nothing
  // No entry is due before this (cancelled ones may hold it lower).
  double earliest_due_ = std::numeric_limits<double>::infinity();
  bool has_cancelled_ = false;
  bool running_ = false;
  std::uint64_t next_order_ = 0;
};

}  // namespace engine

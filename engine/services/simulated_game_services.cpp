/*
 * Plays the part of an online game service on the local machine. initialize() starts a countdown
 * that pump() runs down in game time; after that, reports are accepted, change record_ first and
 * are then written through to the database. A write that fails leaves only its name in an unsaved
 * set, and pump() and the destructor try it again from record_. Results reach the caller through
 * the main thread queue, and the screens are built from the settings and record_.
 */
#include "engine/services/simulated_game_services.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace engine {

namespace {
// A 0.5 s sign-in takes 30 steps of 1/60 s; should rounding leave a tiny remainder after the
// thirtieth, the slack keeps it from costing one more frame.
constexpr double kTimeSlack = 1e-7;  // sums of 1/60 s steps are not exact
}

SimulatedGameServicesOptions simulated_services_options(const ServicesSettings& settings,
                                                        std::filesystem::path data_dir) {
  return SimulatedGameServicesOptions{settings.sign_in_seconds, settings.leaderboards, settings.achievements,
                                      std::move(data_dir)};
}

// Members are initialised in the order the header declares them, so options_ must stay ahead of
// database_, and database_ ahead of record_. record_ is a working copy; the database's saved()
// stays as it was at start.
SimulatedGameServices::SimulatedGameServices(SimulatedGameServicesOptions options, MainThreadQueue& queue, Log& log)
    : options_(std::move(options)), queue_(queue), log_(log), database_(options_.data_dir, log), record_(database_.saved()) {}

// The last chance for writes that failed earlier; database_ is still open while this body runs.
SimulatedGameServices::~SimulatedGameServices() { retry_unsaved(); }

// Calls made during a sign-in join the same wait and do not restart the countdown. After a failed
// sign-in both flags are false, so another call starts a new attempt.
void SimulatedGameServices::initialize(Done signed_in) {
  if (signed_in_) {
    complete(signed_in, true);
    return;
  }
  if (signed_in) waiting_for_sign_in_.push_back(std::move(signed_in));
  if (signing_in_) return;
  signing_in_ = true;
  sign_in_left_ = options_.sign_in_seconds;
  log_.debug("services: signing in");
}

void SimulatedGameServices::pump(double dt_seconds) {
  if (!unsaved_scores_.empty() || !unsaved_unlocks_.empty()) retry_unsaved();
  if (!signing_in_) return;
  // A negative step counts as zero, so it cannot lengthen the wait.
  sign_in_left_ -= std::max(0.0, dt_seconds);
  if (sign_in_left_ > kTimeSlack) return;
  signing_in_ = false;
  // The network is asked once, at the end of the wait; with no reachability function set, sign-in
  // succeeds.
  signed_in_ = !reachable_ || reachable_();
  log_.info(signed_in_ ? "services: signed in" : "services: sign-in failed: no network connection");
  auto waiting = std::move(waiting_for_sign_in_);
  // A moved-from vector has no promised content, so it is emptied before it collects callers
  // again.
  waiting_for_sign_in_.clear();
  for (auto& done : waiting) complete(done, signed_in_);
}

// The queued call holds only a weak pointer to life_, which ends with this object, so a result
// still queued by then is dropped. done is moved from and must not be used afterwards.
void SimulatedGameServices::complete(Done& done, bool success) {
  if (!done) return;
  queue_.post([life = std::weak_ptr<const char>(life_), done = std::move(done), success] {
    if (!life.expired()) done(success);
  });
}

bool SimulatedGameServices::known(const std::vector<ServiceEntry>& entries, std::string_view kind,
                                  std::string_view name) {
  if (std::any_of(entries.begin(), entries.end(), [&](const ServiceEntry& e) { return e.name == name; })) return true;
  // Once per name: the game repeats its reports on every level change.
  if (warned_unknown_.emplace(std::string(kind) + ":" + std::string(name)).second)
    log_.warn("services: unknown " + std::string(kind) + " \"" + std::string(name) + "\" (not in the settings)");
  return false;
}

bool SimulatedGameServices::ready_for(std::string_view what, std::string_view name) {
  if (!signed_in_) {
    log_.debug("services: " + std::string(what) + " \"" + std::string(name) + "\" failed: not signed in");
    return false;
  }
  if (reachable_ && !reachable_()) {
    log_.debug("services: " + std::string(what) + " \"" + std::string(name) + "\" failed: no network connection");
    return false;
  }
  return true;
}

// Success means the report was accepted, not that it beat the best or reached the disk. With a
// best of 300, a report of 250 changes nothing and still completes with true. The name is checked
// only once ready_for() passes, so an unknown name reported before sign-in gets no warning.
void SimulatedGameServices::report_score(std::int64_t score, std::string_view leaderboard, Done done) {
  const bool ok = ready_for("score for", leaderboard) && known(options_.leaderboards, "leaderboard", leaderboard);
  if (ok) {
    auto it = record_.best_scores.find(leaderboard);
    if (it == record_.best_scores.end() || score > it->second) {
      record_.best_scores[std::string(leaderboard)] = score;
      if (!database_.save_score(leaderboard, score)) unsaved_scores_.emplace(leaderboard);
    }
  }
  complete(done, ok);
}

void SimulatedGameServices::unlock_achievement(std::string_view achievement, Done done) {
  const bool ok = ready_for("unlock of", achievement) && known(options_.achievements, "achievement", achievement);
  // emplace tells whether the name is new, so a repeated unlock is neither logged nor written
  // again.
  if (ok && record_.unlocked.emplace(achievement).second) {
    log_.info("services: achievement unlocked: " + std::string(achievement));
    if (!database_.save_unlock(achievement)) unsaved_unlocks_.emplace(achievement);
  }
  complete(done, ok);
}

void SimulatedGameServices::retry_unsaved() {
  for (auto it = unsaved_scores_.begin(); it != unsaved_scores_.end();) {
    // The set holds names only and the score comes from record_: if writes of 100 and then 150
    // fail, one retry writes 150. erase returns the next entry, which keeps the loop valid.
    it = database_.save_score(*it, record_.best_scores[*it]) ? unsaved_scores_.erase(it) : std::next(it);
  }
  for (auto it = unsaved_unlocks_.begin(); it != unsaved_unlocks_.end();) {
    it = database_.save_unlock(*it) ? unsaved_unlocks_.erase(it) : std::next(it);
  }
  const bool failing = !unsaved_scores_.empty() || !unsaved_unlocks_.empty();
  if (failing && !warned_unsaved_ && database_.is_open()) {
    log_.warn("services: cannot write " + database_.file().string() + "; will retry");
  }
  // The warning comes once per run of failures; a pass that leaves nothing unsaved arms it again.
  warned_unsaved_ = failing;
}

void SimulatedGameServices::show_leaderboards() {
  if (!signed_in_) {
    log_.debug("services: leaderboards not shown: not signed in");
    return;
  }
  screen_ = ServicesScreen::leaderboards;
}

void SimulatedGameServices::show_achievements() {
  if (!signed_in_) {
    log_.debug("services: achievements not shown: not signed in");
    return;
  }
  screen_ = ServicesScreen::achievements;
}

// Lists what the settings name, in their order, so a saved name that is no longer configured does
// not appear.
ServicesOverlay SimulatedGameServices::overlay() const {
  ServicesOverlay overlay;
  overlay.screen = screen_;
  if (screen_ == ServicesScreen::leaderboards) {
    for (const auto& entry : options_.leaderboards)
      overlay.entries.push_back({entry.name, entry.title, best_score(entry.name), false});
  } else if (screen_ == ServicesScreen::achievements) {
    for (const auto& entry : options_.achievements)
      overlay.entries.push_back({entry.name, entry.title, std::nullopt, is_unlocked(entry.name)});
  }
  return overlay;
}

std::optional<std::int64_t> SimulatedGameServices::best_score(std::string_view leaderboard) const {
  auto it = record_.best_scores.find(leaderboard);
  if (it == record_.best_scores.end()) return std::nullopt;
  return it->second;
}

bool SimulatedGameServices::is_unlocked(std::string_view achievement) const {
  return record_.unlocked.find(achievement) != record_.unlocked.end();
}

}  // namespace engine

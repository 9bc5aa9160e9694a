#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/settings.h"
#include "engine/services/game_services.h"
#include "engine/services/services_database.h"
#include "engine/services/services_overlay.h"

namespace engine {

class Log;
class MainThreadQueue;

struct SimulatedGameServicesOptions {
  double sign_in_seconds = 0.5;  // game time from initialize() to signed in
  std::vector<ServiceEntry> leaderboards;
  std::vector<ServiceEntry> achievements;
  std::filesystem::path data_dir;  // services.db goes here; empty: memory only
};

SimulatedGameServicesOptions simulated_services_options(const ServicesSettings& settings,
                                                        std::filesystem::path data_dir);

// Our game services: a sign-in that completes after a short game time, and
// the player's best scores and unlocked achievements kept in services.db.
// Main thread only; the engine calls pump() once per frame.
class SimulatedGameServices final : public GameServices {
 public:
  SimulatedGameServices(SimulatedGameServicesOptions options, MainThreadQueue& queue, Log& log);
  ~SimulatedGameServices() override;

  void initialize(Done signed_in = {}) override;
  bool is_initialized() const override { return signed_in_; }
  void report_score(std::int64_t score, std::string_view leaderboard, Done done = {}) override;
  void unlock_achievement(std::string_view achievement, Done done = {}) override;
  void show_leaderboards() override;
  void show_achievements() override;

  void pump(double dt_seconds);
  // Internet reachability; sign-in and reports fail while it reports false. Unset: always reachable.
  void set_reachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

  // The services' screen for the renderer, and its close button (or the back key).
  ServicesOverlay overlay() const;
  void close_screen() { screen_ = ServicesScreen::none; }

  std::optional<std::int64_t> best_score(std::string_view leaderboard) const;
  bool is_unlocked(std::string_view achievement) const;
  const ServicesDatabase& database() const { return database_; }

 private:
  bool ready_for(std::string_view what, std::string_view name);
  bool known(const std::vector<ServiceEntry>& entries, std::string_view kind, std::string_view name);
  void complete(Done& done, bool success);
  void retry_unsaved();

  SimulatedGameServicesOptions options_;
  MainThreadQueue& queue_;
  Log& log_;
  ServicesDatabase database_;
  ServicesRecord record_;
  std::function<bool()> reachable_;

  bool signed_in_ = false;
  bool signing_in_ = false;
  double sign_in_left_ = 0.0;
  std::vector<Done> waiting_for_sign_in_;

  ServicesScreen screen_ = ServicesScreen::none;
  std::set<std::string, std::less<>> warned_unknown_;
  // Changes whose write failed, written again at the next pump.
  std::set<std::string, std::less<>> unsaved_scores_;
  std::set<std::string, std::less<>> unsaved_unlocks_;
  bool warned_unsaved_ = false;
  std::shared_ptr<const char> life_ = std::make_shared<const char>('g');
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// The platform's game services as the game sees them: sign-in, leaderboards
// and achievements. Our simulation implements it; a real package can sit
// behind the same calls. Callbacks, when given, run on the main thread
// between frames, never from inside the call.
class GameServices {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~GameServices() = default;

  // Starts signing in; does nothing while a sign-in is under way.
  virtual void initialize(Done signed_in = {}) = 0;
  // True once signed in.
  virtual bool is_initialized() const = 0;
  // The platform keeps the best score of each leaderboard. Fails, without a
  // message to the player, when not signed in.
  virtual void report_score(std::int64_t score, std::string_view leaderboard, Done done = {}) = 0;
  // Unlocking an achievement again changes nothing. Fails when not signed in.
  virtual void unlock_achievement(std::string_view achievement, Done done = {}) = 0;
  // The services' own screens, over the game.
  virtual void show_leaderboards() = 0;
  virtual void show_achievements() = 0;

 protected:
  GameServices() = default;
};

}  // namespace engine

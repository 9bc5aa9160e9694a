#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// The one full-screen advert showing at a time, and the simulated viewer who
// watches it. Main thread only.
class FullScreenViewer final {
 public:
  enum class Kind { video, interstitial };

  struct Showing {
    Kind kind = Kind::video;
    // Video: countdown to the reward. Interstitial: until it may be closed.
    double seconds_left = 0.0;
    bool closes_early = false;  // the viewer closes it right after it opened
    std::weak_ptr<const void> owner_life;
    std::function<void(bool completed)> finish;  // hides it and raises the closing events
    std::function<void()> clicked;               // the viewer taps the advert
  };

  bool busy() const;
  std::optional<Kind> kind() const;
  void begin(Showing showing);

  // Runs the countdown and the simulated viewer, who acts only once the
  // opening events went out with an earlier pump.
  void advance(double dt_seconds, bool auto_viewer);
  // Called after each pump's hand-over: the opening events are on their way.
  void mark_opened();

  double seconds_left() const;
  bool countdown_done() const;
  // The close button. A video closed before its countdown ends pays nothing;
  // an interstitial cannot be closed before its delay.
  void close_pressed();
  void clicked();
  // The advert object went away: the overlay goes with it, raising nothing.
  void drop(const std::weak_ptr<const void>& owner_life);

 private:
  void close(bool completed);
  std::optional<Showing> showing_;
  bool opened_ = false;
};

}  // namespace engine

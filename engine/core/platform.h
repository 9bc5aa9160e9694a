#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// What the game asks of the device, and the device settings it reads.
class Platform final {
 public:
  bool internet_reachable = true;
  int target_frame_rate = 60;
  bool screen_sleep = true;

  bool quit_requested() const { return quit_requested_; }
  void quit() { quit_requested_ = true; }

  // The front end opens the page; headless runs only log it.
  std::function<void(const std::string& url)> open_url_handler;
  void open_url(const std::string& url) {
    if (open_url_handler) open_url_handler(url);
  }

  // A short line the front end draws over the game for a few seconds, for
  // what the player must hear of though the game has no screen for it (a
  // save that cannot be written). A newer notice replaces the one shown.
  static constexpr double kNoticeSeconds = 5;
  void show_notice(std::string text) {
    notice_ = std::move(text);
    notice_seconds_left_ = kNoticeSeconds;
  }
  // The notice showing now; empty when none.
  const std::string& notice() const { return notice_seconds_left_ > 0 ? notice_ : kNoNotice; }
  void advance_notice(double seconds) {
    if (notice_seconds_left_ > 0) notice_seconds_left_ -= seconds;
  }

 private:
  static inline const std::string kNoNotice;
  bool quit_requested_ = false;
  std::string notice_;
  double notice_seconds_left_ = 0;
};

}  // namespace engine

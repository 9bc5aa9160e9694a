#pragma once

#include <functional>
#include <string>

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

 private:
  bool quit_requested_ = false;
};

}  // namespace engine

#pragma once

namespace engine {

// Which control of an overlay a touch began on. As with the game's buttons,
// a control acts when the touch ends over the one it began on.
class PressedControl final {
 public:
  static constexpr int kNone = -1;

  void begin(int control) {
    holding_ = true;
    control_ = control;
  }
  // Ends the touch: the control to act on, or kNone. `here` is the control under the release.
  int end(int here) {
    const int began = control_;
    holding_ = false;
    control_ = kNone;
    return began == here ? began : kNone;
  }
  bool holding() const { return holding_; }

 private:
  bool holding_ = false;
  int control_ = kNone;
};

}  // namespace engine

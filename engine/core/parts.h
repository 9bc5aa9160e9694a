#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clip_playback.h"
#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {

class SceneObject;
class Behaviour;
struct AnimationController;

enum class FillMethod { none, horizontal, vertical };
enum class TextAlign { left, center, right };

// A picture drawn at the object's size, tinted, optionally cut to a fill amount.
class Image final {
 public:
  std::string picture;
  Color tint;
  FillMethod fill_method = FillMethod::none;
  bool enabled = true;
  bool blocks_touch = false;  // pop-up backdrops and input blockers

  float fill_amount() const { return fill_; }
  // Kept within 0..1. A NaN is empty: a NaN bar is never full, and its
  // station would never level again. Inline: bars are set every frame.
  void set_fill_amount(float value) { fill_ = value >= 0.0f ? (value <= 1.0f ? value : 1.0f) : 0.0f; }

 private:
  float fill_ = 1.0f;
};

class Label final {
 public:
  std::string text;
  Color color;
  float font_size = 32;
  bool bold = true;
  TextAlign align = TextAlign::center;
  bool enabled = true;
  // The object's size is a box: the text stays on one line and its font
  // shrinks until it fits, instead of wrapping at the box's width.
  bool fit = false;
  // The longest text the game will put here (money: "$ 2147483647"), for
  // the content check that every box holds what it will show.
  std::string longest;
};

// Click handlers run in the order they were added; adding one twice runs it twice.
class Button final {
 public:
  struct Handler {
    std::string description;  // "UiManager.OnPlay", for logs and errors
    std::function<void()> run;
  };

  explicit Button(SceneObject& owner) : owner_(owner) {}
  bool interactable() const { return interactable_; }
  // Clears the selection when switched off. Inline: controllers set their
  // buttons every frame, nearly always to what they already are.
  void set_interactable(bool value) {
    if (value != interactable_) change_interactable(value);
  }
  bool enabled = true;

  void add_handler(Handler handler) { handlers_.push_back(std::move(handler)); }
  const std::vector<Handler>& handlers() const { return handlers_; }
  void click();  // runs every handler, as a release over the button would

 private:
  friend class Engine;
  SceneObject& owner_;
  void change_interactable(bool value);
  bool interactable_ = true;
  std::vector<Handler> handlers_;
};

// The animation player. A controller is a named clip set; a copy of one
// carries the resource's name followed by "(Clone)".
class Animator final {
 public:
  bool enabled = true;
  float speed = 1.0f;

  const std::string& controller_name() const { return controller_name_; }
  bool has_controller() const { return controller_ != nullptr; }
  const AnimationController* controller() const { return controller_.get(); }
  void set_controller(std::string name, std::shared_ptr<const AnimationController> controller);
  void clear_controller();

  // Which clip plays; empty means the controller's first clip.
  void play(std::string clip);
  const std::string& clip() const { return clip_; }
  double time() const { return time_; }
  void advance(double seconds) { time_ += seconds; }

  // Bumped whenever the controller or the clip changes, so the clip and its
  // targets are found again.
  unsigned revision() const { return revision_; }

 private:
  friend class Engine;
  ClipPlayback playback_;

  std::string controller_name_;
  std::shared_ptr<const AnimationController> controller_;
  std::string clip_;
  double time_ = 0;
  unsigned revision_ = 0;
};

// An audio output. The audio device plays it; this holds what the game set.
class AudioOutput final {
 public:
  std::string clip;
  bool loop = false;
  bool play_on_start = false;

  float volume() const { return volume_; }
  void set_volume(float value);
  // Plays the clip from the start; a clip already playing on this output is cut off.
  void play();
  void stop();
  bool playing() const { return playing_; }

  // What a listener could tell, kept whatever device plays (or none): how
  // many times a clip started from its beginning, the last clip started, and
  // how long it has played since (a looping clip counts on through its loops).
  std::uint64_t starts() const { return starts_; }
  const std::string& started_clip() const { return started_clip_; }
  double played_seconds() const;

  // Set by the engine when the object is created; null means silent.
  class AudioDevice* device = nullptr;
  int channel_id = -1;  // the device's id for this output
  const class Engine* engine = nullptr;  // for the time; null: no time is kept

 private:
  friend class Engine;
  float volume_ = 1.0f;
  bool playing_ = false;
  std::uint64_t starts_ = 0;
  std::string started_clip_;
  std::uint64_t started_frame_ = 0;
};

// A container the player drags along one axis; the content snaps to pages.
struct ScrollList {
  enum class Axis { x, y } axis = Axis::x;
  std::string content;  // child name of the moving content
  float page = 720;     // distance between snap points
  float min = 0, max = 0;  // allowed content positions along the axis
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object_handle.h"
#include "engine/core/scene_object.h"

namespace engine {

class Engine;
class SceneObject;
struct BehaviourType;

// A controller attached to a scene object. The engine calls, in order:
// awake (the first time the object is shown, or at scene load if shown),
// on_enable (each time it becomes shown), start (once, before its first
// frame), update (every frame while shown), on_disable, on_destroy.
class Behaviour {
 public:
  virtual ~Behaviour() = default;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Inline: controllers reach their engine and ask whether they are shown many times a frame.
  SceneObject& object() const { return *object_; }
  Engine& engine() const { return object_->engine(); }
  const BehaviourType& type() const { return *type_; }
  bool shown() const { return !destroyed_ && object_ != nullptr && object_->shown(); }

  // Timed task: runs `resume` once, `seconds` of game time from now. Cancelled
  // by stop_all_tasks, by hiding or destroying the object, and by a scene load.
  // Refused, with a warning, while the object is not shown.
  void start_task(std::string name, double seconds, std::function<void()> resume);
  void stop_all_tasks();

  // Delayed and repeated calls of a method this class declared. The name is
  // resolved now; an unknown name throws. Calling again with the same name
  // resets that call instead of stacking a second one.
  void invoke(std::string_view method, double seconds);
  void invoke_repeating(std::string_view method, double first_seconds, double period_seconds);
  void cancel_invoke(std::string_view method);
  bool is_invoking(std::string_view method) const;

 private:
  friend class Engine;
  SceneObject* object_ = nullptr;
  const BehaviourType* type_ = nullptr;
  bool created_ = false;  // awake has run
  bool enabled_ = false;  // on_enable ran without a matching on_disable
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine

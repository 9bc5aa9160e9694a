#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/audio_device.h"
#include "engine/core/audio_players.h"
#include "engine/core/behaviour.h"
#include "engine/core/behaviour_type.h"
#include "engine/core/content.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object_arena.h"
#include "engine/core/platform.h"
#include "engine/core/process_context.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/service_locator.h"
#include "engine/core/wall_clock.h"

namespace engine {

class PreferenceStore;

// A fault in content or in how code uses the engine (an unknown method name,
// a handler whose class is missing). Bad content is caught by the loader first.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One run of the game: the scene tree, the behaviours and their life cycle,
// time, input and the services controllers reach through it. A relaunch is a
// new Engine.
class Engine final {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  Engine(Log& log, const Content& content);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services.
  Log& log() const { return log_; }
  const Content& content() const { return content_; }
  // Inline: controllers reach the store dozens of times a frame.
  PreferenceStore& prefs() const {
    if (prefs_ == nullptr) no_prefs();
    return *prefs_;
  }
  void set_prefs(PreferenceStore* prefs) { prefs_ = prefs; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  WallClock& clock() { return clock_; }
  Platform& platform() { return platform_; }
  ProcessContext& context() { return context_; }
  ServiceLocator& services() { return services_; }
  AudioDevice* audio_device() const { return audio_device_; }
  void set_audio_device(AudioDevice* device) { audio_device_ = device; }
  AudioPlayers& audio_players() { return audio_players_; }
  const AudioPlayers& audio_players() const { return audio_players_; }
  Scheduler& scheduler() { return scheduler_; }

  // Time: a fixed 1/60 s per frame, counted from this run's start.
  std::uint64_t frame_count() const { return frame_count_; }
  double time() const { return static_cast<double>(frame_count_) * kFrameSeconds; }
  double delta_time() const { return kFrameSeconds; }

  // One frame: input, frame steps, due tasks and calls, animation, deferred
  // destruction, then a pending scene load.
  void step_frame();

  // Objects.
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  // A copy of a template, named after it followed by "(Clone)"; null (and a
  // log line) for an unknown template.
  SceneObject* instantiate(std::string_view template_name, SceneObject* parent = nullptr);
  SceneObject& instantiate(const ObjectPlan& plan, SceneObject* parent, std::string name);
  void destroy(SceneObject* object);
  void destroy_after(ObjectHandle object, double seconds);
  void keep_across_loads(SceneObject& object);
  std::vector<SceneObject*> roots() const { return roots_; }

  // Find by path among shown objects; the first name may be any object.
  SceneObject* find(std::string_view path) const;
  // The same, but logs "not found: PATH" when nothing matches.
  SceneObject* require(std::string_view path) const;
  // How many objects, shown or not, answer to a path: what must exist at
  // most once (a pop-up, a notice) is counted, not found.
  std::size_t count(std::string_view path) const;
  // Moves on whenever what `find` or `shown` could answer may have changed:
  // an object made, destroyed, renamed, moved, switched on or off.
  std::uint64_t structure_revision() const { return structure_revision_; }
  // Every shown object in drawing (tree) order.
  void for_each_shown(const std::function<void(SceneObject&)>& visit) const;
  // The topmost shown object under a canvas point that takes touches.
  SceneObject* hit_test(Vec2 point) const;

  // The live instance of a behaviour class on a shown object (the first made).
  template <class T>
  T* find_behaviour() const {
    for (Behaviour* b : behaviours_)
      if (!b->destroyed_ && b->shown())
        if (auto* typed = dynamic_cast<T*>(b)) return typed;
    return nullptr;
  }
  // By class name, hidden objects included (for handlers and scripts).
  Behaviour* find_behaviour_named(std::string_view class_name) const;

  // Scenes by index. load_scene waits for the end of the frame; load_scene_now
  // is for start-up, before the first frame.
  void load_scene(int index) { pending_scene_ = index; }
  void load_scene_now(int index);
  int scene_index() const { return scene_index_; }
  bool scene_load_pending() const { return pending_scene_ >= 0; }
  // Runs before each scene load (the store is flushed there).
  std::function<void()> before_scene_load;
  // Asks for the store to reach the disk at the end of this frame, whatever
  // the commit interval: for state that a quit or a crash must not lose.
  void request_save() { save_requested_ = true; }
  bool take_save_request() { return std::exchange(save_requested_, false); }

  // Tears every object down (quit); the engine steps no more frames after this.
  void shut_down();

  // Animation controllers: a copy of a resource, named "NAME(Clone)".
  bool assign_controller_copy(Animator& animator, std::string_view resource);

  // Engine internals used by parts and behaviours.
  void on_button_disabled(SceneObject& object);
  void on_active_changed(SceneObject& object, bool was_shown);
  void on_renamed(SceneObject& object, const std::string& old_name);
  void on_animator_added(SceneObject& object) {
    animated_.push_back(&object);
    animating_at_ = kNever;
  }
  const ObjectArena& arena() const { return arena_; }

 private:
  [[noreturn]] static void no_prefs();
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIndex = std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>>;

  SceneObject& build(const ObjectPlan& plan, SceneObject* parent, std::string name,
                     std::vector<std::pair<const ObjectPlan*, SceneObject*>>& built);
  void bind(const std::vector<std::pair<const ObjectPlan*, SceneObject*>>& built,
            const std::function<SceneObject*(const std::string&)>& resolve, SceneObject* tree_root);
  friend class SceneObject;  // re-parenting goes through attach and detach
  void attach(SceneObject& object, SceneObject* parent);
  void detach(SceneObject& object);
  void set_shown(SceneObject& object, bool shown);
  void create_and_enable(Behaviour& b);
  void destroy_tree(SceneObject& object, bool was_shown);
  void start_pending();
  static bool updates_now(const Behaviour& b);
  void update_behaviours();
  void advance_animations();
  void sweep();
  void perform_scene_load(int index);
  void register_behaviour(Behaviour& b, SceneObject& owner, const BehaviourType* type);

  Log& log_;
  const Content& content_;
  PreferenceStore* prefs_ = nullptr;
  AudioDevice* audio_device_ = nullptr;
  AudioPlayers audio_players_;
  ObjectArena arena_;
  std::vector<SceneObject*> roots_;
  NameIndex by_name_;
  static constexpr std::uint64_t kNever = UINT64_MAX;  // a revision no list was made at
  std::uint64_t structure_revision_ = 0;
  std::uint64_t start_checked_at_ = kNever;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<std::size_t> updating_;   // those due an update, by position, as of updating_at_
  std::uint64_t updating_at_ = kNever;
  std::vector<SceneObject*> animated_;
  std::vector<SceneObject*> animating_;  // those shown, as of animating_at_
  std::uint64_t animating_at_ = kNever;
  std::vector<SceneObject*> doomed_;  // destroyed, freed at the next sweep
  Scheduler scheduler_;
  Input input_;
  Random random_;
  WallClock clock_;
  Platform platform_;
  ProcessContext context_;
  ServiceLocator services_;
  std::uint64_t frame_count_ = 0;
  int scene_index_ = -1;
  int pending_scene_ = -1;
  bool shut_down_ = false;
  bool save_requested_ = false;
};

}  // namespace engine

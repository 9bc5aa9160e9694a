#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

Engine::Engine(Log& log, const Content& content) : log_(log), content_(content) {}

Engine::~Engine() { shut_down(); }

void Engine::no_prefs() { throw EngineError("the preference store is not connected"); }

void Engine::step_frame() {
  if (shut_down_) return;
  ++frame_count_;
  input_.process_frame(*this);
  start_pending();
  update_behaviours();
  scheduler_.run_due(time(), [](const Behaviour* b) { return b->shown(); });
  advance_animations();
  if (audio_device_ != nullptr) audio_device_->advance(kFrameSeconds);
  sweep();
  if (pending_scene_ >= 0) {
    const int index = pending_scene_;
    pending_scene_ = -1;
    perform_scene_load(index);
  }
}

void Engine::start_pending() {
  // Whether a behaviour is due to start changes only with the scene's
  // structure (made, enabled, shown): an unchanged scene has none waiting.
  if (structure_revision_ == start_checked_at_) return;
  start_checked_at_ = structure_revision_;
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->destroyed_ || b->started_ || !b->created_ || !b->enabled_ || !b->shown()) continue;
    b->started_ = true;
    b->start();
  }
}

bool Engine::updates_now(const Behaviour& b) { return !b.destroyed_ && b.started_ && b.enabled_ && b.shown(); }

void Engine::update_behaviours() {
  // Behaviours made during the loop wait for the next frame.
  const std::size_t count = behaviours_.size();
  // Which behaviours update changes only with the scene's structure: while
  // it stands, the list made at its last change holds, and the behaviours
  // left out (most are on hidden screens) are not visited at all.
  if (updating_at_ != structure_revision_) {
    updating_.clear();
    for (std::size_t i = 0; i < count; ++i)
      if (updates_now(*behaviours_[i])) updating_.push_back(i);
    updating_at_ = structure_revision_;
  }
  std::size_t next = 0;
  for (std::size_t k = 0; k < updating_.size() && updating_at_ == structure_revision_; ++k) {
    next = updating_[k] + 1;
    behaviours_[updating_[k]]->update();
  }
  // An update changed the structure: the rest of the frame asks each behaviour.
  if (updating_at_ != structure_revision_)
    for (std::size_t i = next; i < count; ++i)
      if (updates_now(*behaviours_[i])) behaviours_[i]->update();
}

void Engine::advance_animations() {
  // Likewise the animated objects that are shown: nothing a clip sets
  // changes the structure, so the list holds for the whole loop.
  if (animating_at_ != structure_revision_) {
    animating_.clear();
    for (SceneObject* object : animated_)
      if (!object->destroyed_ && object->shown()) animating_.push_back(object);
    animating_at_ = structure_revision_;
  }
  for (SceneObject* object : animating_) {
    Animator* animator = object->animator();
    if (animator == nullptr || !animator->enabled || !animator->has_controller()) continue;
    ClipPlayback& playback = animator->playback_;
    if (!playback.current(animator->revision()))
      playback.start(animator->revision(), animator->controller()->clip(animator->clip()), *object);
    if (playback.clip() == nullptr) continue;
    animator->advance(kFrameSeconds * animator->speed);
    playback.pose(animator->time(), structure_revision_);
  }
}

bool Engine::assign_controller_copy(Animator& animator, std::string_view resource) {
  auto controller = content_.find_animation(resource);
  if (!controller) {
    log_.warn("unknown animation controller: " + std::string(resource));
    return false;
  }
  animator.set_controller(std::string(resource) + "(Clone)", std::move(controller));
  return true;
}

void Engine::sweep() {
  if (doomed_.empty()) return;
  // Objects made under a destroyed parent after it was destroyed go with it.
  for (std::size_t i = 0; i < doomed_.size(); ++i)
    for (SceneObject* child : doomed_[i]->children_)
      if (!child->destroyed_) destroy_tree(*child, false);
  std::erase_if(behaviours_, [](const Behaviour* b) { return b->destroyed_; });
  std::erase_if(animated_, [](const SceneObject* o) { return o->destroyed_; });
  updating_at_ = animating_at_ = kNever;  // the lists point into what was just erased
  std::vector<SceneObject*> doomed;
  doomed.swap(doomed_);
  for (SceneObject* o : doomed) arena_.release_slot(o->slot_);
}

void Engine::load_scene_now(int index) { perform_scene_load(index); }

void Engine::perform_scene_load(int index) {
  const ScenePlan* plan = content_.scene(index);
  if (plan == nullptr) {
    log_.error("no scene with index " + std::to_string(index));
    return;
  }
  if (before_scene_load) before_scene_load();
  input_.forget_controls();
  for (SceneObject* root : std::vector<SceneObject*>(roots_))
    if (!root->survives_loads_) destroy(root);
  sweep();
  scene_index_ = index;

  std::vector<std::pair<const ObjectPlan*, SceneObject*>> built;
  std::vector<SceneObject*> new_roots;
  for (const auto& root_plan : plan->roots) new_roots.push_back(&build(root_plan, nullptr, root_plan.name, built));
  auto resolve = [&new_roots](const std::string& path) -> SceneObject* {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : new_roots)
      if (root->name() == first)
        return slash == std::string::npos ? root : root->find_descendant(std::string_view(path).substr(slash + 1));
    return nullptr;
  };
  bind(built, resolve, nullptr);
  // Create and enable every shown behaviour, then start them all.
  for (SceneObject* root : new_roots)
    if (!root->destroyed_ && root->shown()) set_shown(*root, true);
  start_pending();
}

void Engine::shut_down() {
  if (shut_down_) return;
  shut_down_ = true;
  for (SceneObject* root : std::vector<SceneObject*>(roots_)) destroy(root);
  scheduler_.clear();
  sweep();
}

}  // namespace engine

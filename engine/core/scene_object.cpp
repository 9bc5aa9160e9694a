/*
 * Keeps an object's place in the scene tree and the parts attached to it. Name and active changes
 * are reported to the engine, which also links and unlinks parents. Whether an object is shown
 * depends on its chain of ancestors, so the answer is cached with the engine's structure revision
 * as its stamp.
 */
#include "engine/core/scene_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), structure_revision_(&engine.structure_revision_), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::set_name(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  engine_.on_renamed(*this, old);
}

void SceneObject::change_active(bool active) {
  // Must be read before active_ changes, or the earlier state is lost.
  const bool was_shown = shown();
  active_ = active;
  engine_.on_active_changed(*this, was_shown);
}

void SceneObject::remember_shown() const {
  const std::uint64_t now = *structure_revision_;
  bool shown = true;
  for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
    // Only an ancestor's stamp is used, not this object's own: with the revision at 8, a parent
    // stamped 8 ends the walk and one stamped 7 is checked afresh.
    if (o != this && o->shown_at_ == now) {
      shown = o->shown_;  // an ancestor already worked it out for the rest of the way up
      break;
    }
    if (!o->active_ || o->destroyed_) {
      shown = false;
      break;
    }
  }
  shown_ = shown;
  shown_at_ = now;
}

void SceneObject::set_parent(SceneObject* parent) {
  if (parent == parent_ || parent == this) return;
  // A destroyed object is freed at the sweep: nothing may move into or out of one.
  if (destroyed_ || (parent != nullptr && parent->destroyed_)) {
    engine_.log().warn("cannot move " + path() + " under " + (parent != nullptr ? parent->path() : "the scene") +
                       ": destroyed");
    return;
  }
  // A loop in the parent links would keep path() and world_transform() from ever ending.
  for (const SceneObject* o = parent; o != nullptr; o = o->parent_)
    if (o == this) {
      engine_.log().warn("cannot move " + path() + " under its own descendant " + parent->path());
      return;
    }
  const bool was_shown = shown();
  engine_.detach(*this);
  engine_.attach(*this, parent);
  if (shown() != was_shown) engine_.on_active_changed(*this, was_shown);
}

// Follows a path such as "A/B" one level at a time; an empty path gives this object. Only the
// first child with a matching name is tried, so if just a second "A" holds "B", the result is
// null.
SceneObject* SceneObject::find_descendant(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* c : current->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

// Depth first: a match deep under the first child wins over the second child itself.
SceneObject* SceneObject::find_named(std::string_view name) const {
  for (SceneObject* c : children_) {
    if (c->name_ == name) return c;
    if (SceneObject* found = c->find_named(name)) return found;
  }
  return nullptr;
}

std::string SceneObject::path() const {
  std::string result = name_;
  for (const SceneObject* o = parent_; o != nullptr; o = o->parent_) result = o->name_ + "/" + result;
  return result;
}

Affine2D SceneObject::world_transform() const {
  Affine2D m = local_transform();
  // The parent goes on the left, so the child's map applies first: with x + 10 in the child and 2x
  // + 100 in the parent, 0 lands at 120.
  for (const SceneObject* o = parent_; o != nullptr; o = o->parent_) m = o->local_transform() * m;
  return m;
}

Image& SceneObject::add_image() {
  if (!image_) image_ = std::make_unique<Image>();
  return *image_;
}
Label& SceneObject::add_label() {
  if (!label_) label_ = std::make_unique<Label>();
  return *label_;
}
Button& SceneObject::add_button() {
  if (!button_) button_ = std::make_unique<Button>(*this);
  return *button_;
}
Animator& SceneObject::add_animator() {
  if (!animator_) {
    animator_ = std::make_unique<Animator>();
    engine_.on_animator_added(*this);
  }
  return *animator_;
}
AudioOutput& SceneObject::add_audio() {
  if (!audio_) {
    audio_ = std::make_unique<AudioOutput>();
    audio_->engine = &engine_;
    if (AudioDevice* device = engine_.audio_device()) {
      audio_->device = device;
      audio_->channel_id = device->open_output();
    }
  }
  return *audio_;
}
ScrollList& SceneObject::add_scroll() {
  if (!scroll_) scroll_ = std::make_unique<ScrollList>();
  return *scroll_;
}

Behaviour& SceneObject::add_behaviour(std::unique_ptr<Behaviour> behaviour) {
  // Unlike the parts above, each call adds another. The pointer must not be null, as it is
  // dereferenced on return.
  behaviours_.push_back(std::move(behaviour));
  return *behaviours_.back();
}

}  // namespace engine

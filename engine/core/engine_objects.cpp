// The scene tree side of the engine: making, placing, finding, showing and
// destroying objects, and the behaviour life cycle that follows from it.
#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"

namespace engine {

// The arena takes ownership through the unique_ptr, while the tree and the name index keep raw
// pointers to the same heap object. Moving the unique_ptr does not move the object, so the
// reference taken before the move stays good. With a null parent the object becomes a root.
SceneObject& Engine::create_object(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.handle_ = arena_.add(std::move(owned));
  object.slot_ = object.handle_.slot();
  attach(object, parent);
  by_name_[object.name_].push_back(&object);
  return object;
}

// The revision moves on after each change, so nothing asked between the
// change and the count keeps an answer from before it.
void Engine::attach(SceneObject& object, SceneObject* parent) {
  object.parent_ = parent;
  (parent != nullptr ? parent->children_ : roots_).push_back(&object);
  ++structure_revision_;
}

// Takes the object out of its parent's list, or out of the roots when it has no parent, and leaves
// it without one. Its own children stay attached to it, so a whole subtree moves or goes together.
void Engine::detach(SceneObject& object) {
  auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  object.parent_ = nullptr;
  ++structure_revision_;
}

// Runs after the object has taken its new name: the old name is passed in and the new one read
// from the object. Emptied lists are dropped from the index. A destroyed object is not entered
// again, because destroy_tree has already removed it and the index would keep a pointer to freed
// memory.
void Engine::on_renamed(SceneObject& object, const std::string& old_name) {
  ++structure_revision_;
  if (auto it = by_name_.find(old_name); it != by_name_.end()) {
    std::erase(it->second, &object);
    if (it->second.empty()) by_name_.erase(it);
  }
  if (!object.destroyed_) by_name_[object.name_].push_back(&object);
}

// Appending keeps behaviours_ in creation order, which decides the winner when a search by class
// could match several.
void Engine::register_behaviour(Behaviour& b, SceneObject& owner, const BehaviourType* type) {
  b.object_ = &owner;
  b.type_ = type;
  behaviours_.push_back(&b);
  ++structure_revision_;
}

SceneObject* Engine::instantiate(std::string_view template_name, SceneObject* parent) {
  const ObjectPlan* plan = content_.find_template(template_name);
  if (plan == nullptr) {
    log_.warn("unknown template: " + std::string(template_name));
    return nullptr;
  }
  return &instantiate(*plan, parent, std::string(template_name) + "(Clone)");
}

// Works in three steps whose order matters: build the whole tree, bind fields and click handlers,
// then show it. Binding last lets a field refer to an object built later in the tree, and showing
// after binding means awake finds the fields already filled. A tree that starts hidden wakes only
// when it is first shown.
SceneObject& Engine::instantiate(const ObjectPlan& plan, SceneObject* parent, std::string name) {
  std::vector<std::pair<const ObjectPlan*, SceneObject*>> built;
  SceneObject& root = build(plan, parent, std::move(name), built);
  // Paths inside a template are relative to its root.
  auto resolve = [&root](const std::string& path) -> SceneObject* {
    return path.empty() || path == "." ? &root : root.find_descendant(path);
  };
  bind(built, resolve, &root);
  if (root.shown()) set_shown(root, true);
  return root;
}

// Creates one object with its parts and then its children, depth first. No behaviour is woken
// here; that waits for set_shown.
SceneObject& Engine::build(const ObjectPlan& plan, SceneObject* parent, std::string name,
                           std::vector<std::pair<const ObjectPlan*, SceneObject*>>& built) {
  SceneObject& o = create_object(std::move(name), parent);
  // Written straight to the field, so on_active_changed does not run. The revision is therefore
  // moved on by hand, as whether the object is shown may have changed since attach counted.
  o.active_ = plan.active;
  ++structure_revision_;
  o.position_ = plan.position;
  o.scale_ = plan.scale;
  o.rotation_ = plan.rotation;
  o.size_ = plan.size;
  o.survives_loads_ = plan.survives_loads;
  if (plan.image) o.image_ = std::make_unique<Image>(*plan.image);
  if (plan.label) o.label_ = std::make_unique<Label>(*plan.label);
  if (plan.button) {
    Button& button = o.add_button();
    if (!plan.button->interactable) button.interactable_ = false;
  }
  if (plan.animator) {
    Animator& animator = o.add_animator();
    animator.enabled = plan.animator->enabled;
    animator.speed = plan.animator->speed;
    // An empty controller name leaves the animator without a controller; a name the content does
    // not know is an error.
    if (!plan.animator->controller.empty()) {
      auto controller = content_.find_animation(plan.animator->controller);
      if (!controller) throw EngineError(o.path() + ": unknown animation controller \"" + plan.animator->controller + "\"");
      animator.set_controller(plan.animator->controller, std::move(controller));
    }
  }
  if (plan.audio) {
    AudioOutput& audio = o.add_audio();
    audio.clip = plan.audio->clip;
    audio.loop = plan.audio->loop;
    audio.play_on_start = plan.audio->play_on_start;
    audio.volume_ = plan.audio->volume;
  }
  if (plan.scroll) o.scroll_ = std::make_unique<ScrollList>(*plan.scroll);
  // One behaviour is added for each plan entry, in plan order, because bind pairs the two lists by
  // index.
  for (const auto& bplan : plan.behaviours) {
    if (bplan.type == nullptr) throw EngineError(o.path() + ": behaviour without a class");
    Behaviour& b = o.add_behaviour(bplan.type->create());
    register_behaviour(b, o, bplan.type);
  }
  // Recorded before the children, so the list runs parent first and a handler search in bind meets
  // the outer objects before the inner ones.
  built.emplace_back(&plan, &o);
  for (const auto& child : plan.children) build(child, &o, child.name, built);
  return o;
}

namespace {

Behaviour* behaviour_of_class(const SceneObject& object, std::string_view class_name) {
  for (const auto& b : object.behaviours())
    if (b->type().name == class_name) return b.get();
  return nullptr;
}

}  // namespace

// The second pass over a built tree: fills behaviour fields from the plans, then connects button
// clicks. A path or name that leads nowhere throws with the path of the object at fault, so the
// mistake shows when the tree is made and not at the first click.
void Engine::bind(const std::vector<std::pair<const ObjectPlan*, SceneObject*>>& built,
                  const std::function<SceneObject*(const std::string&)>& resolve, SceneObject* tree_root) {
  (void)tree_root;
  auto handle_at = [&](const SceneObject& where, const std::string& field, const std::string& path) {
    SceneObject* target = resolve(path);
    if (target == nullptr)
      throw EngineError(where.path() + ": " + field + ": no object at \"" + path + "\"");
    return target->handle();
  };
  for (const auto& [plan, object] : built) {
    for (std::size_t i = 0; i < plan->behaviours.size(); ++i) {
      Behaviour& b = *object->behaviours_[i];
      for (const auto& [field_name, value] : plan->behaviours[i].fields) {
        const FieldInfo* field = b.type().field(field_name);
        if (field == nullptr) throw EngineError(object->path() + ": " + b.type().name + " has no field " + field_name);
        // Stays empty when the value is not an object path; a list of paths gives its handles in
        // the same order.
        std::vector<ObjectHandle> handles;
        const std::string where = b.type().name + "." + field_name;
        if (const auto* one = std::get_if<ObjectPath>(&value)) {
          handles.push_back(handle_at(*object, where, one->path));
        } else if (const auto* many = std::get_if<std::vector<ObjectPath>>(&value)) {
          for (const auto& p : *many) handles.push_back(handle_at(*object, where, p.path));
        }
        field->assign(b, value, handles);
      }
    }
    if (!plan->button) continue;
    for (const auto& h : plan->button->on_click) {
      Behaviour* target = nullptr;
      // A named target is searched on that object alone, with no fallback. A missing object and an
      // object without the class both leave target null and end in the throw below.
      if (!h.target.empty()) {
        if (SceneObject* t = resolve(h.target)) target = behaviour_of_class(*t, h.class_name);
      } else {
        // The button's own object first (a list item calling its own
        // behaviour), then the tree being built, then the scene.
        target = behaviour_of_class(*object, h.class_name);
        for (const auto& [other_plan, other] : built) {
          if (target != nullptr) break;
          target = behaviour_of_class(*other, h.class_name);
        }
        if (target == nullptr) target = find_behaviour_named(h.class_name);
      }
      const std::string description = h.class_name + "." + h.method;
      if (target == nullptr) throw EngineError(object->path() + ": on click " + description + ": no " + h.class_name + " to call");
      // Looked up once here, so a click calls through the stored pointer without a search by name.
      const auto* run = target->type().method(h.method);
      if (run == nullptr) throw EngineError(object->path() + ": on click: " + h.class_name + " has no method " + h.method);
      // The handler keeps a raw behaviour pointer, so it also keeps the owner's handle and tests
      // it first: a click after the owner is gone does nothing.
      ObjectHandle owner = target->object().handle();
      object->button_->add_handler({description, [owner, target, run] {
                                      if (owner) (*run)(*target);
                                    }});
    }
  }
}

// The first shown match wins at once; otherwise the first hidden one is returned. With a hidden
// instance made first and a shown one second, the second is the answer.
Behaviour* Engine::find_behaviour_named(std::string_view class_name) const {
  Behaviour* hidden = nullptr;
  for (Behaviour* b : behaviours_) {
    if (b->destroyed_ || b->type().name != class_name) continue;
    if (b->shown()) return b;
    if (hidden == nullptr) hidden = b;
  }
  return hidden;
}

// Calls awake once in a behaviour's life and on_enable each time it becomes shown. Both flags are
// set before their callbacks, so a callback that leads back here does not run twice. The state is
// tested again after awake, which may have destroyed the behaviour or hidden its object.
void Engine::create_and_enable(Behaviour& b) {
  if (b.destroyed_) return;
  if (!b.created_) {
    b.created_ = true;
    ++structure_revision_;
    b.awake();
  }
  if (b.destroyed_ || !b.object_->shown() || b.enabled_) return;
  b.enabled_ = true;
  ++structure_revision_;
  b.on_enable();
}

// The caller passes the shown state from before the change. Switching an object on under a hidden
// parent gives false before and false after, so no callback runs.
void Engine::on_active_changed(SceneObject& object, bool was_shown) {
  ++structure_revision_;
  const bool now = object.shown();
  if (now != was_shown) set_shown(object, now);
}

void Engine::set_shown(SceneObject& o, bool shown) {
  if (shown) {
    // Goes by index because awake or on_enable may add a behaviour to this object, which could
    // invalidate iterators.
    for (std::size_t i = 0; i < o.behaviours_.size(); ++i) {
      create_and_enable(*o.behaviours_[i]);
      if (o.destroyed_ || !o.shown()) return;  // a behaviour removed or hid its own object
    }
    // Comes after the behaviours, which may have started the sound themselves; playing() keeps it
    // from being started twice.
    if (o.audio_ && o.audio_->play_on_start && !o.audio_->playing()) o.audio_->play();
  } else {
    for (auto& b : o.behaviours_) {
      // Also for a behaviour never enabled: its awake may start a task and hide its own object.
      scheduler_.cancel_kind(b.get(), Scheduler::Kind::task);
      // Pairs each on_disable with an earlier on_enable.
      if (!b->enabled_) continue;
      b->enabled_ = false;
      b->on_disable();
    }
    if (o.audio_) o.audio_->stop();
    input_.forget(o);
  }
  // Callbacks may hide, move or destroy a child during the walk, so each is checked just before
  // its turn. A child switched off itself is passed over with its subtree, as its shown state does
  // not change.
  for (SceneObject* child : o.children())
    if (child->active_ && !child->destroyed_ && child->parent_ == &o) set_shown(*child, shown);
}

void Engine::destroy(SceneObject* object) {
  if (object == nullptr || object->destroyed_) return;
  // Asked before detach, which clears the parent and with it the effect of a hidden ancestor.
  const bool was_shown = object->shown();
  detach(*object);
  destroy_tree(*object, was_shown);
}

// Goes through the tree parent first: every on_disable of an object, then every on_destroy, then
// its children. The memory stays until the next sweep, so callers further up the stack may still
// hold pointers to these objects.
void Engine::destroy_tree(SceneObject& o, bool was_shown) {
  ++structure_revision_;
  for (auto& b : o.behaviours_) {
    if (was_shown && b->enabled_) {
      b->enabled_ = false;
      b->on_disable();
    }
  }
  for (auto& b : o.behaviours_) {
    scheduler_.cancel_owner(b.get());
    // on_destroy goes only to behaviours that had their awake. The flag is set first, so searches
    // made from the callback no longer find this one.
    if (b->created_ && !b->destroyed_) {
      b->destroyed_ = true;
      b->on_destroy();
    }
    b->destroyed_ = true;
  }
  o.destroyed_ = true;
  ++structure_revision_;  // the behaviours above may have asked whether it is shown
  arena_.retire(o.slot_);
  if (auto it = by_name_.find(o.name_); it != by_name_.end()) {
    std::erase(it->second, &o);
    if (it->second.empty()) by_name_.erase(it);
  }
  // Clearing the device after closing marks the channel as given back.
  if (o.audio_ && o.audio_->device != nullptr) {
    o.audio_->device->close_output(o.audio_->channel_id);
    o.audio_->device = nullptr;
  }
  doomed_.push_back(&o);
  // A child was shown only if its parent was and it was switched on itself.
  for (SceneObject* child : o.children_) destroy_tree(*child, was_shown && child->active_);
}

// The task holds a handle, not a pointer, so an object destroyed earlier gives null, which destroy
// ignores. At time 2.0 a delay of 0.5 makes it due at 2.5.
void Engine::destroy_after(ObjectHandle object, double seconds) {
  scheduler_.add(nullptr, Scheduler::Kind::task, "destroy", time() + seconds, 0, [this, object] { destroy(object.get()); });
}

// The mark goes on the topmost ancestor, so keeping a leaf keeps the whole tree it hangs from.
void Engine::keep_across_loads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  root->survives_loads_ = true;
}

void Engine::on_button_disabled(SceneObject& object) { input_.forget(object); }

namespace {

// The last '/' of a path, or npos: memrchr looks a word at a time where
// rfind goes byte by byte.
std::size_t last_slash_of(std::string_view path) {
  // An empty view may have a null data pointer, which must not reach memrchr.
  const void* slash = path.empty() ? nullptr : memrchr(path.data(), '/', path.size());
  return slash == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(slash) - path.data());
}

// Whether the names before the last one match the candidate's ancestors,
// walked backwards; `rest` is the path without its last name.
bool ancestors_match(const SceneObject& candidate, std::string_view rest) {
  const SceneObject* ancestor = candidate.parent();
  // For "A/B/C" the rest is "A/B": the parent must be B and the grandparent A. Ancestors above A
  // are not looked at, so a path may start at any depth, and a leading slash changes nothing.
  while (!rest.empty()) {
    const std::size_t slash = last_slash_of(rest);
    const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    if (ancestor == nullptr || ancestor->name() != name) return false;
    ancestor = ancestor->parent();
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash);
  }
  return true;
}

}  // namespace

// The index gives the objects bearing the last name, so only their ancestors need checking. Among
// several matches, the one that has had the name longest wins.
SceneObject* Engine::find(std::string_view path) const {
  const std::size_t last_slash = last_slash_of(path);
  const std::string_view last = last_slash == std::string_view::npos ? path : path.substr(last_slash + 1);
  auto it = by_name_.find(last);
  if (it == by_name_.end()) return nullptr;
  const std::string_view rest = last_slash == std::string_view::npos ? std::string_view() : path.substr(0, last_slash);
  for (SceneObject* candidate : it->second)
    if (candidate->shown() && ancestors_match(*candidate, rest)) return candidate;
  return nullptr;
}

// Asked by bare name, an object still counts while its own on_destroy runs, since it leaves the
// index afterwards.
std::size_t Engine::count(std::string_view path) const {
  const std::size_t last_slash = last_slash_of(path);
  const std::string_view last = last_slash == std::string_view::npos ? path : path.substr(last_slash + 1);
  auto it = by_name_.find(last);
  if (it == by_name_.end()) return 0;
  const std::string_view rest = last_slash == std::string_view::npos ? std::string_view() : path.substr(0, last_slash);
  std::size_t n = 0;
  for (const SceneObject* candidate : it->second)
    if (!candidate->destroyed() && ancestors_match(*candidate, rest)) ++n;
  return n;
}

SceneObject* Engine::require(std::string_view path) const {
  SceneObject* found = find(path);
  if (found == nullptr) log_.warn("not found: " + std::string(path));
  return found;
}

// Visits a parent before its children and skips the whole subtree of an object switched off. The
// lists are walked in place, so visit must not create, move or destroy objects.
void Engine::for_each_shown(const std::function<void(SceneObject&)>& visit) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (!o.active_ || o.destroyed_) return;
    visit(o);
    for (SceneObject* child : o.children_) walk(*child);
  };
  for (SceneObject* root : roots_) walk(*root);
}

SceneObject* Engine::hit_test(Vec2 point) const {
  SceneObject* top = nullptr;
  for_each_shown([&](SceneObject& o) {
    // An image that blocks touch hides the buttons drawn beneath it. A button that is enabled but
    // not interactable still catches the touch.
    const bool takes_touch = (o.button_ && o.button_->enabled) || (o.image_ && o.image_->enabled && o.image_->blocks_touch);
    if (!takes_touch) return;
    Vec2 local;
    // A transform without an inverse, such as one scaled to zero, cannot be hit.
    if (!o.world_transform().invert_point(point, local)) return;
    // The box is centred on the local origin and includes its edges: at size 100 by 40, (50, -20)
    // hits and (51, 0) misses. Later objects are drawn on top, so the last hit overwrites earlier
    // ones.
    if (std::fabs(local.x) <= o.size_.x / 2 && std::fabs(local.y) <= o.size_.y / 2) top = &o;
  });
  return top;
}

}  // namespace engine

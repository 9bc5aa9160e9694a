#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_handle.h"
#include "engine/core/parts.h"

namespace engine {

class Engine;
class Behaviour;

// One node of the scene tree. Objects are owned by the engine's arena; the
// tree holds plain pointers, and every outside reference is an ObjectHandle.
class SceneObject final {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& engine() const { return engine_; }
  ObjectHandle handle() const { return handle_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name);

  // Own flag; an object is shown when it and every ancestor are active.
  bool active_self() const { return active_; }
  // Inline: controllers set their objects every frame, nearly always to what they already are.
  void set_active(bool active) {
    if (active != active_ && !destroyed_) change_active(active);
  }
  // Asked for every behaviour and animation each frame: the answer is kept
  // until the scene's structure changes, which every change to an object's
  // or an ancestor's flag, parent or destruction does.
  bool shown() const {
    if (shown_at_ != *structure_revision_) remember_shown();
    return shown_;
  }
  bool destroyed() const { return destroyed_; }

  SceneObject* parent() const { return parent_; }
  std::size_t child_count() const { return children_.size(); }
  // Null when out of range.
  SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A copy, so a loop over it may destroy or add children safely.
  std::vector<SceneObject*> children() const { return children_; }
  // Moves this object under a new parent (null: a root), keeping local values.
  void set_parent(SceneObject* parent);
  // Path below this object, hidden objects included ("Body/Arm").
  SceneObject* find_descendant(std::string_view path) const;
  // The first object of that name below this one, depth first, hidden included.
  SceneObject* find_named(std::string_view name) const;
  std::string path() const;  // "Root/Child/This", for messages

  Vec3 local_position() const { return position_; }
  void set_local_position(Vec3 p) { position_ = p; }
  Vec3 local_scale() const { return scale_; }
  void set_local_scale(Vec3 s) { scale_ = s; }
  float rotation() const { return rotation_; }  // degrees about the screen axis
  void set_rotation(float degrees) { rotation_ = degrees; }
  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }
  Affine2D local_transform() const { return Affine2D::local(position_, rotation_, scale_); }
  Affine2D world_transform() const;

  Image* image() const { return image_.get(); }
  Label* label() const { return label_.get(); }
  Button* button() const { return button_.get(); }
  Animator* animator() const { return animator_.get(); }
  AudioOutput* audio() const { return audio_.get(); }
  ScrollList* scroll() const { return scroll_.get(); }
  Image& add_image();
  Label& add_label();
  Button& add_button();
  Animator& add_animator();
  AudioOutput& add_audio();
  ScrollList& add_scroll();

  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  Behaviour& add_behaviour(std::unique_ptr<Behaviour> behaviour);
  template <class T>
  T* behaviour() const {
    for (const auto& b : behaviours_)
      if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
    return nullptr;
  }

  bool survives_loads() const { return survives_loads_; }

 private:
  friend class Engine;
  void change_active(bool active);
  void remember_shown() const;

  Engine& engine_;
  const std::uint64_t* structure_revision_;  // the engine's
  mutable std::uint64_t shown_at_ = UINT64_MAX;  // the revision shown_ was worked out at
  mutable bool shown_ = false;
  ObjectHandle handle_;
  std::uint32_t slot_ = 0;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool survives_loads_ = false;
  bool in_tree_ = false;  // a root or under a parent (not yet placed copies are not)
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

  Vec3 position_;
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;
  Vec2 size_{100, 100};

  std::unique_ptr<Image> image_;
  std::unique_ptr<Label> label_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<ScrollList> scroll_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace engine

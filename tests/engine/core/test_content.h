#pragma once

// Content built in code for the engine core tests: scenes, templates and
// animation controllers, with the test behaviours registered by class name.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/content.h"
#include "tests/engine/core/test_behaviours.h"

namespace engine::test_support {

// A small builder for ObjectSpec trees: Node("Canvas").child(Node("Play").button()).
class Node final {
 public:
  explicit Node(std::string name) { spec_.name = std::move(name); }

  Node& hidden() {
    spec_.active = false;
    return *this;
  }
  Node& at(float x, float y) {
    spec_.position = {x, y, 0};
    return *this;
  }
  Node& size(float w, float h) {
    spec_.size = {w, h};
    return *this;
  }
  Node& survives() {
    spec_.survives_loads = true;
    return *this;
  }
  Node& image(bool blocks_touch = false) {
    spec_.image.emplace();
    spec_.image->blocks_touch = blocks_touch;
    return *this;
  }
  Node& button(bool interactable = true) {
    if (!spec_.button) spec_.button.emplace();
    spec_.button->interactable = interactable;
    return *this;
  }
  Node& on_click(std::string target, std::string class_name, std::string method) {
    if (!spec_.button) spec_.button.emplace();
    spec_.button->on_click.push_back({std::move(target), std::move(class_name), std::move(method)});
    return *this;
  }
  Node& animator(std::string controller, float speed = 1, bool enabled = true) {
    spec_.animator = ObjectSpec::AnimatorSpec{std::move(controller), enabled, speed};
    return *this;
  }
  Node& scroll(ScrollList list) {
    spec_.scroll = std::move(list);
    return *this;
  }
  Node& with(const BehaviourType* type, std::vector<std::pair<std::string, FieldValue>> fields = {}) {
    spec_.behaviours.push_back({type, std::move(fields)});
    return *this;
  }
  Node& child(const Node& node) {
    spec_.children.push_back(node.spec_);
    return *this;
  }

  const ObjectSpec& spec() const { return spec_; }

 private:
  ObjectSpec spec_;
};

class TestContent final : public Content {
 public:
  TestContent() {
    registry_.add<Tracer>("Tracer");
    registry_.add<Keeper>("Keeper");
  }

  const BehaviourType* type(std::string_view name) const {
    const BehaviourType* found = registry_.find(name);
    if (found == nullptr) throw std::logic_error("test content has no behaviour class " + std::string(name));
    return found;
  }

  void add_scene(std::string name, const std::vector<Node>& roots) {
    SceneSpec scene{std::move(name), {}};
    for (const auto& r : roots) scene.roots.push_back(r.spec());
    scenes_.push_back(std::move(scene));
  }
  void add_template(const Node& root) { templates_[root.spec().name] = root.spec(); }
  void add_animation(AnimationController controller) {
    std::string name = controller.name;
    animations_[std::move(name)] = std::make_shared<const AnimationController>(std::move(controller));
  }

  int scene_count() const override { return static_cast<int>(scenes_.size()); }
  const SceneSpec* scene(int index) const override {
    return index >= 0 && index < scene_count() ? &scenes_[static_cast<std::size_t>(index)] : nullptr;
  }
  const ObjectSpec* find_template(std::string_view name) const override {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
  }
  std::shared_ptr<const AnimationController> find_animation(std::string_view name) const override {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
  }
  std::optional<Vec2> picture_size(std::string_view) const override { return std::nullopt; }

 private:
  BehaviourRegistry registry_;
  std::vector<SceneSpec> scenes_;
  std::map<std::string, ObjectSpec, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> animations_;
};

}  // namespace engine::test_support

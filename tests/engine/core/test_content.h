/*
 * Lets a test describe objects in code and serve them to the engine through the Content interface.
 * Node fills one ObjectPlan by chained calls, and TestContent copies the finished plans into
 * scenes, found by index, and templates, found by root name. Lookups answer with pointers into
 * that storage, or null when nothing matches.
 */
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

// A small builder for ObjectPlan trees: Node("Canvas").child(Node("Play").button()).
class Node final {
 public:
  explicit Node(std::string name) { plan_.name = std::move(name); }

  Node& hidden() {
    plan_.active = false;
    return *this;
  }
  Node& at(float x, float y) {
    plan_.position = {x, y, 0};
    return *this;
  }
  Node& size(float w, float h) {
    plan_.size = {w, h};
    return *this;
  }
  Node& survives() {
    plan_.survives_loads = true;
    return *this;
  }
  Node& image(bool blocks_touch = false) {
    plan_.image.emplace();
    plan_.image->blocks_touch = blocks_touch;
    return *this;
  }
  Node& button(bool interactable = true) {
    // Built only when missing: a second emplace() would drop the handlers that on_click() had
    // already added. The two calls can therefore come in either order.
    if (!plan_.button) plan_.button.emplace();
    plan_.button->interactable = interactable;
    return *this;
  }
  Node& on_click(std::string target, std::string class_name, std::string method) {
    if (!plan_.button) plan_.button.emplace();
    plan_.button->on_click.push_back({std::move(target), std::move(class_name), std::move(method)});
    return *this;
  }
  Node& animator(std::string controller, float speed = 1, bool enabled = true) {
    plan_.animator = ObjectPlan::AnimatorPlan{std::move(controller), enabled, speed};
    return *this;
  }
  Node& scroll(ScrollList list) {
    plan_.scroll = std::move(list);
    return *this;
  }
  Node& with(const BehaviourType* type, std::vector<std::pair<std::string, FieldValue>> fields = {}) {
    plan_.behaviours.push_back({type, std::move(fields)});
    return *this;
  }
  // Copies the subtree as it is now; later changes to `node` do not reach this parent, so finish a
  // child before attaching it.
  Node& child(const Node& node) {
    plan_.children.push_back(node.plan_);
    return *this;
  }

  const ObjectPlan& plan() const { return plan_; }

 private:
  ObjectPlan plan_;
};

class TestContent final : public Content {
 public:
  TestContent() {
    registry_.add<Tracer>("Tracer");
    registry_.add<Keeper>("Keeper");
    registry_.add<OneOnly>("OneOnly");
  }

  // Throws instead of returning null, so a misspelt class name stops the test here and never
  // becomes a null type inside a plan.
  const BehaviourType* type(std::string_view name) const {
    const BehaviourType* found = registry_.find(name);
    if (found == nullptr) throw std::logic_error("test content has no behaviour class " + std::string(name));
    return found;
  }

  // The order of calls gives the index: the first scene added is 0. Adding one can move the others
  // in memory, so a pointer from scene() is good only until the next add_scene().
  void add_scene(std::string name, const std::vector<Node>& roots) {
    ScenePlan scene{std::move(name), {}};
    for (const auto& r : roots) scene.roots.push_back(r.plan());
    scenes_.push_back(std::move(scene));
  }
  // A second template with the same root name replaces the first.
  void add_template(const Node& root) { templates_[root.plan().name] = root.plan(); }
  void add_animation(AnimationController controller) {
    // The name is copied out first because the controller is moved from in the next statement.
    std::string name = controller.name;
    animations_[std::move(name)] = std::make_shared<const AnimationController>(std::move(controller));
  }

  int scene_count() const override { return static_cast<int>(scenes_.size()); }
  const ScenePlan* scene(int index) const override {
    // The range is checked before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < scene_count() ? &scenes_[static_cast<std::size_t>(index)] : nullptr;
  }
  const ObjectPlan* find_template(std::string_view name) const override {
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
  std::vector<ScenePlan> scenes_;
  std::map<std::string, ObjectPlan, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> animations_;
};

}  // namespace engine::test_support

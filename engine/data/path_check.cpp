/*
 * Walks the objects of a scene or template and looks up the paths in their behaviour fields and
 * button click targets, adding an error for each one that leads nowhere. Both entry points wrap
 * the tree in a Tree with one pointer set and pass a root to check(), which recurses into the
 * children and asks resolves() about the paths it meets.
 */
#include "engine/data/path_check.h"

#include <string_view>

namespace engine {

namespace {

// The first match wins, so of two siblings with one name only the earlier can be reached by path.
const ObjectPlan* child_named(const std::vector<ObjectPlan>& list, std::string_view name) {
  for (const auto& o : list)
    if (o.name == name) return &o;
  return nullptr;
}

// Mirrors the engine: in a scene the first name is a root, then children by
// name; in a template the path starts below the root.
struct Tree {
  const std::vector<ObjectPlan>* roots = nullptr;  // a scene
  const ObjectPlan* root = nullptr;                // a template
};

bool resolves(const Tree& tree, const std::string& path) {
  // For a scene an empty path skips the loop and fails, because `current` is still null.
  if (tree.root != nullptr && (path.empty() || path == ".")) return true;
  std::string_view rest = path;
  const std::vector<ObjectPlan>* level = tree.root != nullptr ? &tree.root->children : tree.roots;
  const ObjectPlan* current = nullptr;
  while (!rest.empty()) {
    // "a/b" looks up "a" and then "b" among its children; "a/" leaves nothing after the slash and
    // resolves like "a".
    const std::size_t slash = rest.find('/');
    current = child_named(*level, rest.substr(0, slash));
    if (current == nullptr) return false;
    level = &current->children;
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return current != nullptr;
}

void check(const Tree& scene, const ObjectPlan& object, const std::string& where, const std::string& file,
           ContentErrors& errors) {
  auto report = [&](const std::string& what, const std::string& path) {
    errors.add(file, where, what + ": no object at \"" + path + "\"");
  };
  for (const auto& b : object.behaviours)
    for (const auto& [field, value] : b.fields) {
      const std::string what = (b.type != nullptr ? b.type->name : std::string("?")) + "." + field;
      if (const auto* one = std::get_if<ObjectPath>(&value); one != nullptr && !resolves(scene, one->path))
        report(what, one->path);
      if (const auto* many = std::get_if<std::vector<ObjectPath>>(&value))
        for (const auto& p : *many)
          if (!resolves(scene, p.path)) report(what, p.path);
    }
  if (object.button)
    for (const auto& h : object.button->on_click)
      if (!h.target.empty() && !resolves(scene, h.target)) report("on click " + h.class_name + "." + h.method, h.target);
  // `where` grows by a name at each level, while `scene` stays the whole tree.
  for (const auto& child : object.children) check(scene, child, where + "/" + child.name, file, errors);
}

}  // namespace

void check_scene_paths(const ScenePlan& scene, const std::string& file, ContentErrors& errors) {
  for (const auto& root : scene.roots) check(Tree{&scene.roots, nullptr}, root, "object " + root.name, file, errors);
}

void check_template_paths(const ObjectPlan& root, const std::string& file, ContentErrors& errors) {
  check(Tree{nullptr, &root}, root, "template " + root.name, file, errors);
}

}  // namespace engine

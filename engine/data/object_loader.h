#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/behaviour_type.h"
#include "engine/core/object_plan.h"
#include "engine/data/json_reader.h"
#include "engine/data/picture_catalog.h"

namespace engine {

// What an object description may refer to outside itself.
struct ObjectReferences {
  const BehaviourRegistry& registry;
  const PictureCatalog& pictures;
  // A template by name, fully loaded; null (already reported) when unknown or cyclic.
  std::function<const ObjectPlan*(const std::string& name, const JsonReader& where, const std::string& path)> find_template;
  std::function<bool(const std::string& name)> animation_exists;
  std::function<bool(const std::string& name)> template_exists;
};

// Turns the JSON of one object tree into an ObjectPlan. Object paths in
// behaviour fields and click targets are paths from the top of the file's
// tree: from a root in a scene, relative to the root in a template.
class ObjectLoader final {
 public:
  ObjectLoader(const JsonReader& reader, const ObjectReferences& refs) : reader_(reader), refs_(refs) {}

  // `tree_path` is this object's own path in the file's tree ("" for a template's root).
  std::optional<ObjectPlan> load(const nlohmann::json& json, const std::string& json_path, const std::string& tree_path);

 private:
  void load_parts(const nlohmann::json& json, const std::string& json_path, ObjectPlan& plan);
  void load_image(const nlohmann::json& json, const std::string& path, ObjectPlan& plan);
  void load_label(const nlohmann::json& json, const std::string& path, ObjectPlan& plan);
  void load_button(const nlohmann::json& json, const std::string& path, ObjectPlan& plan);
  void load_behaviour(const nlohmann::json& json, const std::string& path, ObjectPlan& plan);
  std::optional<FieldValue> field_value(const FieldInfo& field, const nlohmann::json& json, const std::string& path);

  bool count_objects(std::size_t added, const std::string& json_path);

  const JsonReader& reader_;
  const ObjectReferences& refs_;
  std::size_t objects_ = 0;  // in the trees this loader built, template copies included
};

// Copies of templates inside templates multiply; a file may expand to this
// many objects at most (the gym scene has about 800).
inline constexpr std::size_t kMaxObjectsPerFile = 50000;

// The name an object description gives its object (its own, or its template's).
std::string declared_name(const nlohmann::json& json);

// Prefixes every object path inside a copied template with the path where
// the copy sits, so references inside it keep pointing inside it.
void rebase_paths(ObjectPlan& plan, const std::string& prefix);

}  // namespace engine

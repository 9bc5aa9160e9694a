/*
 * Builds an ObjectPlan tree by walking the JSON of one object and its children. load() starts from
 * a copy of the named template, if there is one, lays the object's own members over it, then calls
 * itself for the children. Two paths go down together: the JSON path, used in messages, and the
 * tree path of object names, used to shift the references inside a template copy. Most bad members
 * are reported and skipped, while a template that cannot be found or an exceeded object count
 * gives up the object. The count lives in the loader and runs on across its load() calls.
 */
#include "engine/data/object_loader.h"

namespace engine {

namespace {

// An empty path or "." means the root of the copied template, so it becomes the prefix itself;
// with prefix "home/shop", "list/item" becomes "home/shop/list/item".
std::string join(const std::string& prefix, const std::string& path) {
  if (prefix.empty()) return path;
  if (path.empty() || path == ".") return prefix;
  return prefix + "/" + path;
}

std::string child_path(const std::string& tree_path, const std::string& name) {
  return tree_path.empty() ? name : tree_path + "/" + name;
}

std::size_t objects_in(const ObjectPlan& plan) {
  std::size_t count = 1;
  for (const auto& child : plan.children) count += objects_in(child);
  return count;
}

}  // namespace

// Must agree with the name load() ends up giving, since a child's tree path is built from this
// before the child is loaded. A "name" that is not text is passed over for the template's name, as
// in load(); "" means neither gave one.
std::string declared_name(const nlohmann::json& json) {
  if (!json.is_object()) return "";
  if (json.contains("name") && json["name"].is_string()) return json["name"].get<std::string>();
  if (json.contains("template") && json["template"].is_string()) return json["template"].get<std::string>();
  return "";
}

// Changes the plan in place, so it must run just once for each copy. Plain text fields are left
// alone, even when they look like paths. An empty click target stays empty, whereas join() would
// turn it into the prefix.
void rebase_paths(ObjectPlan& plan, const std::string& prefix) {
  for (auto& b : plan.behaviours)
    for (auto& [name, value] : b.fields) {
      if (auto* one = std::get_if<ObjectPath>(&value)) one->path = join(prefix, one->path);
      if (auto* many = std::get_if<std::vector<ObjectPath>>(&value))
        for (auto& p : *many) p.path = join(prefix, p.path);
    }
  if (plan.button)
    for (auto& h : plan.button->on_click)
      if (!h.target.empty()) h.target = join(prefix, h.target);
  for (auto& child : plan.children) rebase_paths(child, prefix);
}

// The total never goes down, so once over the limit later calls fail too; `was_over` keeps that to
// one message. With 49990 counted, adding 10 still passes, while adding 11 reports and returns
// false.
bool ObjectLoader::count_objects(std::size_t added, const std::string& json_path) {
  const bool was_over = objects_ > kMaxObjectsPerFile;
  objects_ += added;
  if (objects_ <= kMaxObjectsPerFile) return true;
  if (!was_over) reader_.error(json_path, "more than " + std::to_string(kMaxObjectsPerFile) + " objects in one file");
  return false;
}

std::optional<ObjectPlan> ObjectLoader::load(const nlohmann::json& json, const std::string& json_path,
                                             const std::string& tree_path) {
  if (!count_objects(1, json_path)) return std::nullopt;
  if (!json.is_object()) {
    reader_.error(json_path, "expected an object description");
    return std::nullopt;
  }
  reader_.check_keys(json, json_path,
                     {"name", "template", "active", "position", "scale", "rotation", "size", "survives_loads", "image",
                      "label", "button", "animator", "audio", "scroll", "behaviours", "children", "comment"});
  ObjectPlan plan;

  if (json.contains("template")) {
    auto name = reader_.text(json["template"], member_path(json_path, "template"));
    if (!name) return std::nullopt;
    const ObjectPlan* base = refs_.find_template(*name, reader_, member_path(json_path, "template"));
    // A null has already been reported by find_template. The base is counted before it is copied,
    // so a copy that would pass the limit is never made.
    if (base == nullptr || !count_objects(objects_in(*base), json_path)) return std::nullopt;
    plan = *base;
    plan.name = *name;
  }
  if (json.contains("name")) {
    if (auto name = reader_.text(json["name"], member_path(json_path, "name"))) plan.name = *name;
  }
  if (plan.name.empty()) reader_.error(json_path, "an object needs a name");
  // Names are joined with '/' to make tree paths, so one inside a name would read as two levels.
  if (plan.name.find('/') != std::string::npos) reader_.error(member_path(json_path, "name"), "a name cannot hold '/'");
  const std::string& own_path = tree_path;
  // Has to come before load_parts() and the children, whose references are already written from
  // the top of the file's tree and would otherwise get the prefix as well.
  if (json.contains("template")) rebase_paths(plan, own_path);

  if (json.contains("active"))
    if (auto v = reader_.flag(json["active"], member_path(json_path, "active"))) plan.active = *v;
  if (json.contains("position"))
    if (auto v = reader_.vec3(json["position"], member_path(json_path, "position"), 0)) plan.position = *v;
  if (json.contains("scale")) {
    const auto& s = json["scale"];
    if (s.is_number()) {
      if (auto k = reader_.number(s, member_path(json_path, "scale"))) plan.scale = {*k, *k, 1};
    } else if (auto v = reader_.vec3(s, member_path(json_path, "scale"), 1)) {
      plan.scale = *v;
    }
  }
  if (json.contains("rotation"))
    if (auto v = reader_.number(json["rotation"], member_path(json_path, "rotation"))) plan.rotation = *v;
  if (json.contains("survives_loads"))
    if (auto v = reader_.flag(json["survives_loads"], member_path(json_path, "survives_loads"))) plan.survives_loads = *v;

  // Runs before the size is settled, because the natural size is looked up from plan.image.
  load_parts(json, json_path, plan);

  // Without a size, an image takes its picture's natural size.
  if (json.contains("size")) {
    if (auto v = reader_.vec2(json["size"], member_path(json_path, "size"))) plan.size = *v;
  } else if (!json.contains("template") && plan.image && !plan.image->picture.empty()) {
    // An object with a template keeps the copied size, even if its image names another picture. A
    // "size" that fails to read does not lead here either: the size stays as it was.
    if (auto natural = refs_.pictures.size(plan.image->picture)) plan.size = *natural;
  }

  if (json.contains("children")) {
    const auto& children = json["children"];
    const std::string path = member_path(json_path, "children");
    if (!children.is_array()) {
      reader_.error(path, "expected a list of objects");
    } else {
      for (std::size_t i = 0; i < children.size(); ++i) {
        // New children go after those copied from the template: two there and one here make three.
        // A child that fails is left out and its siblings are still read.
        if (auto child = load(children[i], index_path(path, i), child_path(own_path, declared_name(children[i]))))
          plan.children.push_back(std::move(*child));
      }
    }
  }
  return plan;
}

void ObjectLoader::load_behaviour(const nlohmann::json& json, const std::string& path, ObjectPlan& plan) {
  if (!json.is_object() || !json.contains("class")) {
    reader_.error(path, "a behaviour needs \"class\"");
    return;
  }
  reader_.check_keys(json, path, {"class", "fields"});
  auto class_name = reader_.text(json["class"], member_path(path, "class"));
  if (!class_name) return;
  const BehaviourType* type = refs_.registry.find(*class_name);
  if (type == nullptr) {
    reader_.error(member_path(path, "class"), "unknown behaviour class " + *class_name);
    return;
  }
  BehaviourPlan behaviour;
  behaviour.type = type;
  if (json.contains("fields")) {
    const auto& fields = json["fields"];
    const std::string fields_path = member_path(path, "fields");
    if (!fields.is_object()) {
      reader_.error(fields_path, "expected an object of field values");
    } else {
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string field_path = member_path(fields_path, it.key());
        const FieldInfo* field = type->field(it.key());
        if (field == nullptr) {
          reader_.error(field_path, *class_name + " has no field " + it.key());
          continue;
        }
        if (auto value = field_value(*field, it.value(), field_path))
          behaviour.fields.emplace_back(it.key(), std::move(*value));
      }
    }
  }
  // Added after the template's behaviours, not merged with one of the same class. Bad fields were
  // dropped one by one above, so the behaviour is kept with the rest.
  plan.behaviours.push_back(std::move(behaviour));
}

// The kind chooses both the reader and the type stored in the FieldValue. Lists are all or
// nothing: the first bad item drops the whole field, while an empty list is accepted.
std::optional<FieldValue> ObjectLoader::field_value(const FieldInfo& field, const nlohmann::json& json,
                                                    const std::string& path) {
  auto text_list = [&](auto check) -> std::optional<std::vector<std::string>> {
    if (!json.is_array()) {
      reader_.error(path, std::string("expected a ") + to_string(field.kind));
      return std::nullopt;
    }
    std::vector<std::string> items;
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto item = reader_.text(json[i], index_path(path, i));
      if (!item || !check(*item, index_path(path, i))) return std::nullopt;
      items.push_back(*item);
    }
    return items;
  };
  auto picture_ok = [&](const std::string& name, const std::string& where) {
    if (refs_.pictures.contains(name)) return true;
    reader_.error(where, "unknown picture \"" + name + "\"");
    return false;
  };
  auto any = [](const std::string&, const std::string&) { return true; };

  switch (field.kind) {
    case FieldKind::object:
      // Wrapped in ObjectPath, not kept as plain text, so that rebase_paths() can find it. The
      // target is not looked up here.
      if (auto v = reader_.text(json, path)) return FieldValue(ObjectPath{*v});
      return std::nullopt;
    case FieldKind::object_list:
      if (auto v = text_list(any)) {
        std::vector<ObjectPath> paths;
        for (auto& p : *v) paths.push_back(ObjectPath{p});
        return FieldValue(std::move(paths));
      }
      return std::nullopt;
    case FieldKind::picture:
      if (auto v = reader_.text(json, path); v && (v->empty() || picture_ok(*v, path))) return FieldValue(*v);
      return std::nullopt;
    case FieldKind::picture_list:
      if (auto v = text_list(picture_ok)) return FieldValue(std::move(*v));
      return std::nullopt;
    case FieldKind::template_name:
      if (auto v = reader_.text(json, path)) {
        // Only the name is stored, so asking whether it exists is enough; find_template would want
        // it fully loaded and gives null for a cyclic one.
        if (!v->empty() && !refs_.template_exists(*v)) {
          reader_.error(path, "unknown template \"" + *v + "\"");
          return std::nullopt;
        }
        return FieldValue(*v);
      }
      return std::nullopt;
    case FieldKind::text:
      if (auto v = reader_.text(json, path)) return FieldValue(*v);
      return std::nullopt;
    case FieldKind::color:
      if (auto v = reader_.color(json, path)) return FieldValue(*v);
      return std::nullopt;
    case FieldKind::color_list: {
      if (!json.is_array()) {
        reader_.error(path, "expected a list of colours");
        return std::nullopt;
      }
      std::vector<Color> colors;
      for (std::size_t i = 0; i < json.size(); ++i) {
        auto c = reader_.color(json[i], index_path(path, i));
        if (!c) return std::nullopt;
        colors.push_back(*c);
      }
      return FieldValue(std::move(colors));
    }
    case FieldKind::integer:
      if (auto v = reader_.integer(json, path)) return FieldValue(*v);
      return std::nullopt;
    case FieldKind::number:
      if (auto v = reader_.number(json, path)) return FieldValue(*v);
      return std::nullopt;
    case FieldKind::flag:
      if (auto v = reader_.flag(json, path)) return FieldValue(*v);
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine

#include "engine/data/asset_content.h"

#include <algorithm>

#include "engine/data/animation_loader.h"
#include "engine/data/json_reader.h"
#include "engine/data/object_loader.h"
#include "engine/data/path_check.h"

namespace engine {

namespace {

std::vector<std::filesystem::path> json_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // a stable order, whatever the file system does
  return files;
}

}  // namespace

AssetContent::AssetContent(std::filesystem::path assets_dir, const BehaviourRegistry& registry)
    : assets_dir_(std::move(assets_dir)), registry_(registry) {
  ContentErrors errors;
  pictures_.load(assets_dir_ / "pictures", errors);
  load_animations(errors);
  collect_templates(errors);
  for (const auto& [name, raw] : raw_templates_) load_template(name, errors);
  load_scenes(errors);
  if (!errors.empty()) throw ContentLoadError(errors);
}

void AssetContent::load_animations(ContentErrors& errors) {
  for (const auto& file : json_files(assets_dir_ / "animations")) {
    auto json = read_json_file(file.string(), errors);
    if (!json) continue;
    JsonReader reader(file.string(), errors);
    for (auto& controller : load_animation_file(*json, reader, pictures_)) {
      if (animations_.count(controller->name) != 0) {
        reader.error("controllers", "animation controller \"" + controller->name + "\" is defined twice");
        continue;
      }
      animations_[controller->name] = std::move(controller);
    }
  }
}

void AssetContent::collect_templates(ContentErrors& errors) {
  for (const auto& file : json_files(assets_dir_ / "templates")) {
    auto json = read_json_file(file.string(), errors);
    if (!json) continue;
    JsonReader reader(file.string(), errors);
    auto add = [&](const nlohmann::json& item, const std::string& path) {
      const std::string name = declared_name(item);
      if (name.empty()) {
        reader.error(path, "a template needs a name");
      } else if (raw_templates_.count(name) != 0) {
        reader.error(path, "template \"" + name + "\" is defined twice (also in " + raw_templates_[name].file + ")");
      } else {
        raw_templates_[name] = RawTemplate{file.string(), path, item};
      }
    };
    if (json->is_object() && json->contains("templates")) {
      const auto& list = (*json)["templates"];
      if (!list.is_array()) {
        reader.error("templates", "expected a list of templates");
        continue;
      }
      for (std::size_t i = 0; i < list.size(); ++i) add(list[i], index_path("templates", i));
    } else {
      add(*json, "");
    }
  }
}

const ObjectPlan* AssetContent::load_template(const std::string& name, ContentErrors& errors) {
  if (auto done = templates_.find(name); done != templates_.end()) return done->second.get();
  auto raw = raw_templates_.find(name);
  if (raw == raw_templates_.end() || loading_.count(name) != 0) return nullptr;
  loading_.insert(name);
  JsonReader reader(raw->second.file, errors);
  ObjectReferences refs{registry_, pictures_,
                        [&](const std::string& other, const JsonReader& where, const std::string& path) -> const ObjectPlan* {
                          if (loading_.count(other) != 0) {
                            where.error(path, "template \"" + other + "\" contains itself");
                            return nullptr;
                          }
                          const ObjectPlan* plan = load_template(other, errors);
                          if (plan == nullptr && raw_templates_.count(other) == 0)
                            where.error(path, "unknown template \"" + other + "\"");
                          return plan;
                        },
                        [this](const std::string& a) { return animations_.count(a) != 0; },
                        [this](const std::string& t) { return raw_templates_.count(t) != 0; }};
  ObjectLoader loader(reader, refs);
  auto plan = loader.load(raw->second.json, raw->second.json_path, "");
  loading_.erase(name);
  if (!plan) return nullptr;
  check_template_paths(*plan, raw->second.file, errors);
  auto& slot = templates_[name];
  slot = std::make_unique<ObjectPlan>(std::move(*plan));
  return slot.get();
}

void AssetContent::load_scenes(ContentErrors& errors) {
  const auto list_file = (assets_dir_ / "scenes" / "scenes.json").string();
  auto list = read_json_file(list_file, errors);
  if (!list) return;
  JsonReader list_reader(list_file, errors);
  if (!list->is_object() || !list->contains("scenes") || !(*list)["scenes"].is_array()) {
    list_reader.error("scenes", "expected {\"scenes\": [\"first.json\", ...]}");
    return;
  }
  for (std::size_t i = 0; i < (*list)["scenes"].size(); ++i) {
    auto file_name = list_reader.text((*list)["scenes"][i], index_path("scenes", i));
    if (!file_name) continue;
    if (file_name->find('/') != std::string::npos || file_name->find("..") != std::string::npos) {
      list_reader.error(index_path("scenes", i), "a scene file must sit beside scenes.json");
      continue;
    }
    const auto file = (assets_dir_ / "scenes" / *file_name).string();
    ScenePlan scene;
    auto json = read_json_file(file, errors);
    if (json) {
      JsonReader reader(file, errors);
      ObjectReferences refs{registry_, pictures_,
                            [&](const std::string& name, const JsonReader& where, const std::string& path) -> const ObjectPlan* {
                              auto it = templates_.find(name);
                              if (it != templates_.end()) return it->second.get();
                              if (raw_templates_.count(name) == 0) where.error(path, "unknown template \"" + name + "\"");
                              return nullptr;
                            },
                            [this](const std::string& a) { return animations_.count(a) != 0; },
                            [this](const std::string& t) { return raw_templates_.count(t) != 0; }};
      ObjectLoader loader(reader, refs);
      if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
        reader.error("objects", "expected {\"name\": ..., \"objects\": [...]}");
      } else {
        reader.check_keys(*json, "", {"name", "objects", "comment"});
        if (json->contains("name"))
          if (auto n = reader.text((*json)["name"], "name")) scene.name = *n;
        const auto& objects = (*json)["objects"];
        for (std::size_t k = 0; k < objects.size(); ++k)
          if (auto root = loader.load(objects[k], index_path("objects", k), declared_name(objects[k])))
            scene.roots.push_back(std::move(*root));
      }
    }
    check_scene_paths(scene, file, errors);
    scenes_.push_back(std::move(scene));
  }
}

const ScenePlan* AssetContent::scene(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
  return &scenes_[static_cast<std::size_t>(index)];
}

const ObjectPlan* AssetContent::find_template(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const AnimationController> AssetContent::find_animation(std::string_view name) const {
  auto it = animations_.find(name);
  if (it == animations_.end()) return nullptr;
  return it->second;
}

std::vector<std::string> AssetContent::template_names() const {
  std::vector<std::string> names;
  for (const auto& [name, plan] : templates_) names.push_back(name);
  return names;
}

}  // namespace engine

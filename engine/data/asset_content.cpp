/*
 * Builds all the game's content in the constructor: texts are read from the folder or handed in,
 * parsed, checked against each other and turned into plans that the find methods then look up.
 * Each stage relies on the ones before it: animations need the pictures, templates the animations,
 * and scenes the finished templates. Faults are gathered in one ContentErrors along the way and
 * thrown together at the end, so an object that exists was loaded without a recorded error.
 */
#include "engine/data/asset_content.h"

#include <algorithm>

#include "engine/data/animation_loader.h"
#include "engine/data/json_reader.h"
#include "engine/data/object_loader.h"
#include "engine/data/path_check.h"

namespace engine {

namespace {

// Looks at the folder itself and not at folders inside it. The extension must match exactly, so
// "a.JSON" is passed over.
std::vector<std::filesystem::path> json_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A missing folder gives an empty list and no error; the error_code form keeps this test from
  // throwing.
  if (!std::filesystem::is_directory(folder, ec)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // a stable order, whatever the file system does
  return files;
}

// Reads every JSON file the folder holds; the scene list names the scenes' files.
ContentTexts read_content_texts(const std::filesystem::path& assets_dir, ContentErrors& errors) {
  ContentTexts texts;
  // Only reads the text; parsing waits for load, so that both constructors share it. A file that
  // cannot be read is left out.
  auto read_all = [&](const std::filesystem::path& folder, std::vector<ContentFile>& into) {
    for (const auto& file : json_files(folder))
      if (auto text = read_text_file(file.string(), errors)) into.push_back(ContentFile{file.string(), std::move(*text)});
  };
  read_all(assets_dir / "animations", texts.animations);
  read_all(assets_dir / "templates", texts.templates);

  // Scenes are taken in the order scenes.json lists them, not by file name, because a scene's
  // place in that list becomes the index scene() takes.
  const auto list_file = (assets_dir / "scenes" / "scenes.json").string();
  auto list = read_json_file(list_file, errors);
  if (!list) return texts;
  JsonReader list_reader(list_file, errors);
  if (!list->is_object() || !list->contains("scenes") || !(*list)["scenes"].is_array()) {
    list_reader.error("scenes", "expected {\"scenes\": [\"first.json\", ...]}");
    return texts;
  }
  for (std::size_t i = 0; i < (*list)["scenes"].size(); ++i) {
    auto file_name = list_reader.text((*list)["scenes"][i], index_path("scenes", i));
    if (!file_name) continue;
    // Any "/" or ".." in the name is refused, so "levels/first.json" is reported and skipped.
    if (file_name->find('/') != std::string::npos || file_name->find("..") != std::string::npos) {
      list_reader.error(index_path("scenes", i), "a scene file must sit beside scenes.json");
      continue;
    }
    const auto file = (assets_dir / "scenes" / *file_name).string();
    // An unreadable scene is reported; the load fails, so later indexes need not hold.
    if (auto text = read_text_file(file, errors)) texts.scenes.push_back(ContentFile{file, std::move(*text)});
  }
  return texts;
}

// A template holding a template holding a template...: each copy is made at
// load, so both the chain and the objects one tree expands to are bounded.
constexpr std::size_t kMaxTemplateChain = 16;

}  // namespace

AssetContent::AssetContent(std::filesystem::path assets_dir, const BehaviourRegistry& registry)
    : assets_dir_(std::move(assets_dir)), registry_(registry) {
  // Pictures go first, since load checks animations against them. The member assets_dir_ is used
  // because the parameter has been moved from.
  ContentErrors errors;
  pictures_.load(assets_dir_ / "pictures", errors);
  load(read_content_texts(assets_dir_, errors), errors);
}

// Works from texts and pictures already in memory. The folder serves load for the path that
// check_required_templates puts in its message.
AssetContent::AssetContent(const ContentTexts& texts, PictureCatalog pictures, const BehaviourRegistry& registry,
                           std::filesystem::path assets_dir)
    : assets_dir_(std::move(assets_dir)), registry_(registry), pictures_(std::move(pictures)) {
  ContentErrors errors;
  load(texts, errors);
}

// The order matters. All raw templates are collected before the first is built, so one may use
// another from a later file. Scenes come last because load_scene looks up finished templates and
// does not build them.
void AssetContent::load(const ContentTexts& texts, ContentErrors& errors) {
  load_animations(texts.animations, errors);
  collect_templates(texts.templates, errors);
  for (const auto& [name, raw] : raw_templates_) load_template(name, errors);
  check_required_templates(errors);
  for (const auto& scene : texts.scenes) load_scene(scene, errors);
  // Thrown from within the constructor, so a caller never holds half-loaded content.
  if (!errors.empty()) throw ContentLoadError(errors);
}

void AssetContent::load_animations(const std::vector<ContentFile>& files, ContentErrors& errors) {
  for (const auto& file : files) {
    auto json = parse_json_text(file.name, file.text, errors);
    if (!json) continue;
    JsonReader reader(file.name, errors);
    for (auto& controller : load_animation_file(*json, reader, pictures_)) {
      // Names are shared across all animation files; the first controller of a name is kept and a
      // later one reported.
      if (animations_.count(controller->name) != 0) {
        reader.error("controllers", "animation controller \"" + controller->name + "\" is defined twice");
        continue;
      }
      animations_[controller->name] = std::move(controller);
    }
  }
}

// Files each template's JSON under its name, with the file and path it came from for later
// messages, and builds nothing yet. Of two with the same name the first stays.
void AssetContent::collect_templates(const std::vector<ContentFile>& files, ContentErrors& errors) {
  for (const auto& file : files) {
    auto json = parse_json_text(file.name, file.text, errors);
    if (!json) continue;
    JsonReader reader(file.name, errors);
    auto add = [&](const nlohmann::json& item, const std::string& path) {
      const std::string name = declared_name(item);
      if (name.empty()) {
        reader.error(path, "a template needs a name");
      } else if (raw_templates_.count(name) != 0) {
        reader.error(path, "template \"" + name + "\" is defined twice (also in " + raw_templates_[name].file + ")");
      } else {
        raw_templates_[name] = RawTemplate{file.name, path, item};
      }
    };
    // A file holds either a "templates" list or a single template as its whole content, which has
    // the empty path.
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

// Builds a template and, through the callback below, any template it uses first. Returns null when
// it cannot be built; an unknown name is reported by the callback, which knows where it was used.
const ObjectPlan* AssetContent::load_template(const std::string& name, ContentErrors& errors) {
  // A finished plan is reused, so a template that several others hold is built once.
  if (auto done = templates_.find(name); done != templates_.end()) return done->second.get();
  auto raw = raw_templates_.find(name);
  if (raw == raw_templates_.end() || loading_.count(name) != 0) return nullptr;
  // Must be marked before its objects are loaded: if A holds B and B holds A, the callback finds A
  // here while building B and reports it instead of recursing without end.
  loading_.insert(name);
  JsonReader reader(raw->second.file, errors);
  // The callback runs during loader.load and may re-enter load_template. The size of loading_ is
  // the number of templates in progress: with 16 open, a seventeenth is refused. A null for a
  // known name adds no second message, as the fault lies in that template.
  ObjectReferences refs{registry_, pictures_,
                        [&](const std::string& other, const JsonReader& where, const std::string& path) -> const ObjectPlan* {
                          if (loading_.count(other) != 0) {
                            where.error(path, "template \"" + other + "\" contains itself");
                            return nullptr;
                          }
                          if (loading_.size() >= kMaxTemplateChain) {
                            where.error(path, "templates nested more than " + std::to_string(kMaxTemplateChain) +
                                                  " deep (through \"" + other + "\")");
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
  // Taken out before the null check, so a failed template does not stay marked as in progress and
  // look like a cycle to the next user.
  loading_.erase(name);
  if (!plan) return nullptr;
  check_template_paths(*plan, raw->second.file, errors);
  auto& slot = templates_[name];
  // The plan lives on the heap behind a unique_ptr, so pointers handed out stay valid as more
  // templates are added.
  slot = std::make_unique<ObjectPlan>(std::move(*plan));
  return slot.get();
}

void AssetContent::check_required_templates(ContentErrors& errors) const {
  for (const auto& required : registry_.required_templates()) {
    // Tests the raw templates, not the built ones: a template that is there but failed to build is
    // not also reported as missing.
    if (raw_templates_.count(required.name) != 0) continue;
    const std::string file = (assets_dir_ / "templates" / required.file).string();
    errors.add(file, "", "has no template \"" + required.name + "\", which the game makes copies of by name");
  }
}

void AssetContent::load_scene(const ContentFile& file, ContentErrors& errors) {
  ScenePlan scene;
  auto json = parse_json_text(file.name, file.text, errors);
  if (json) {
    JsonReader reader(file.name, errors);
    // Unlike in load_template, the callback only looks up. A name with raw JSON but no plan failed
    // earlier, so it is passed over silently here.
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
  // Runs after the loop, when all the roots that could be loaded are in the scene.
  check_scene_paths(scene, file.name, errors);
  // Added even when the file was faulty, so each scene text gives one entry and the later ones
  // keep their index.
  scenes_.push_back(std::move(scene));
}

// Null outside the list: with three scenes, 0 to 2 are valid and -1 and 3 give null.
const ScenePlan* AssetContent::scene(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
  return &scenes_[static_cast<std::size_t>(index)];
}

const ObjectPlan* AssetContent::find_template(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// The caller shares ownership, so a controller in use may outlive this content.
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

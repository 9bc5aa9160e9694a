#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/content.h"
#include "engine/data/content_errors.h"
#include "engine/data/content_texts.h"
#include "engine/data/picture_catalog.h"

namespace engine {

// All content of the game, loaded from an assets folder:
//   scenes/scenes.json         {"scenes": ["home.json", "gym.json"]}, by index
//   scenes/NAME.json           {"name": "...", "objects": [ ...object trees... ]}
//   templates/*.json           one template object, or {"templates": [ ... ]}
//   animations/*.json          {"controllers": [ ... ]}
//   pictures/*.svg             by file stem
// Every problem is collected; the constructor throws ContentLoadError with all of them.
class AssetContent final : public Content {
 public:
  AssetContent(std::filesystem::path assets_dir, const BehaviourRegistry& registry);
  // The same from files already read; `assets_dir` only names the folder in messages.
  AssetContent(const ContentTexts& texts, PictureCatalog pictures, const BehaviourRegistry& registry,
               std::filesystem::path assets_dir = "assets");

  int scene_count() const override { return static_cast<int>(scenes_.size()); }
  const ScenePlan* scene(int index) const override;
  const ObjectPlan* find_template(std::string_view name) const override;
  std::shared_ptr<const AnimationController> find_animation(std::string_view name) const override;
  std::optional<Vec2> picture_size(std::string_view picture) const override { return pictures_.size(picture); }

  const std::filesystem::path& assets_dir() const { return assets_dir_; }
  const PictureCatalog& pictures() const { return pictures_; }
  std::vector<std::string> template_names() const;

 private:
  struct RawTemplate {
    std::string file;
    std::string json_path;
    nlohmann::json json;
  };
  void load(const ContentTexts& texts, ContentErrors& errors);
  void load_animations(const std::vector<ContentFile>& files, ContentErrors& errors);
  void collect_templates(const std::vector<ContentFile>& files, ContentErrors& errors);
  const ObjectPlan* load_template(const std::string& name, ContentErrors& errors);
  void check_required_templates(ContentErrors& errors) const;
  void load_scene(const ContentFile& file, ContentErrors& errors);

  std::filesystem::path assets_dir_;
  const BehaviourRegistry& registry_;
  PictureCatalog pictures_;
  std::map<std::string, std::shared_ptr<AnimationController>, std::less<>> animations_;
  std::map<std::string, RawTemplate, std::less<>> raw_templates_;
  std::map<std::string, std::unique_ptr<ObjectPlan>, std::less<>> templates_;
  std::set<std::string> loading_;  // templates being loaded, to catch a template that contains itself
  std::vector<ScenePlan> scenes_;
};

}  // namespace engine

/*
 * Gathers the shipped pictures, animations, templates, two scenes and the game's behaviours into
 * one object, and runs content loads against it. The first call to real_content() builds that
 * object and later calls return the same const reference, so the disk is read once. load_content()
 * borrows just the pictures and the registry from it; animations, templates and scenes come from
 * the caller's texts.
 */
#include "tests/fuzz/real_content.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/data/asset_content.h"
#include "engine/data/json_reader.h"
#include "game/game_behaviours.h"

namespace fuzz {

namespace {

std::vector<engine::ContentFile> read_folder(const std::filesystem::path& folder) {
  std::vector<engine::ContentFile> files;
  engine::ContentErrors errors;
  // Entries come in no fixed order, and a missing folder throws.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json")
      if (auto text = engine::read_text_file(entry.path().string(), errors))
        files.push_back({entry.path().filename().string(), std::move(*text)});
  return files;
}

RealContent read_real_content() {
  const std::filesystem::path assets = GYMTAP_FUZZ_ASSETS;
  RealContent content;
  engine::ContentErrors errors;
  content.pictures.load(assets / "pictures", errors);
  content.texts.animations = read_folder(assets / "animations");
  content.texts.templates = read_folder(assets / "templates");
  for (const char* scene : {"home.json", "gym.json"})
    if (auto text = engine::read_text_file((assets / "scenes" / scene).string(), errors))
      content.texts.scenes.push_back({scene, std::move(*text)});
  nlohmann::json names = {{"controllers", nlohmann::json::array()}};
  // Controllers of all files go into one list: files with 3 and 2 give 5 entries. The parsed json
  // is const, so operator[] cannot add a missing key; "controllers" and "name" must exist.
  for (const auto& file : content.texts.animations) {
    const nlohmann::json animations = nlohmann::json::parse(file.text);
    for (const auto& controller : animations["controllers"])
      names["controllers"].push_back({{"name", controller["name"]}, {"clips", nlohmann::json::array()}});
  }
  content.animation_names = {"animations/names.json", names.dump()};
  game::register_game_behaviours(content.registry);
  return content;
}

}  // namespace

const RealContent& real_content() {
  static const RealContent content = read_real_content();
  return content;
}

void load_content(const engine::ContentTexts& texts) {
  const RealContent& real = real_content();
  try {
    engine::AssetContent content(texts, real.pictures, real.registry);
  } catch (const engine::ContentLoadError&) {
  }
}

// The explicit size keeps zero bytes inside the input.
std::string as_text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz

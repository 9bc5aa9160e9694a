/*
 * Turns parsed animation JSON into controllers, from controller to clip to track to key, checking
 * shape and values at each level. Every level passes down the JSON path it stands at, so that a
 * message can name the exact spot. A faulty piece is reported through the reader and mostly just
 * left out, so one pass can find many mistakes. The results are therefore usable only if no error
 * was recorded; AssetContent::load throws when there is one.
 */
#include "engine/data/animation_loader.h"

#include <algorithm>

namespace engine {

namespace {

std::optional<AnimatedProperty> property_named(const std::string& name) {
  if (name == "position") return AnimatedProperty::position;
  if (name == "scale") return AnimatedProperty::scale;
  if (name == "rotation") return AnimatedProperty::rotation;
  if (name == "picture") return AnimatedProperty::picture;
  if (name == "alpha") return AnimatedProperty::alpha;
  return std::nullopt;
}

// Reads one key, or reports the fault and returns nothing, in which case load_clip leaves the key
// out. The property decides the form: [0.5, 30] for rotation gives time 0.5 and values[0] 30.
std::optional<AnimationTrack::Key> load_key(const nlohmann::json& json, const std::string& path, AnimatedProperty property,
                                            const JsonReader& reader, const PictureCatalog& pictures) {
  // 1 marks the properties whose key is a time and exactly one value; 0 marks position and scale,
  // whose keys may be longer.
  const std::size_t values = property == AnimatedProperty::rotation || property == AnimatedProperty::picture ||
                                     property == AnimatedProperty::alpha
                                 ? 1
                                 : 0;
  // The array test comes first, and the size test guards the reads of json[0] and json[1] below.
  if (!json.is_array() || json.size() < 2 || (values == 1 && json.size() != 2) || json.size() > 4) {
    reader.error(path, property == AnimatedProperty::picture    ? "expected [time, \"picture\"]"
                       : property == AnimatedProperty::rotation ? "expected [time, angle]"
                       : property == AnimatedProperty::alpha    ? "expected [time, alpha]"
                                                                : "expected [time, x, y] or [time, x, y, z]");
    return std::nullopt;
  }
  AnimationTrack::Key key;
  auto time = reader.number(json[0], index_path(path, 0));
  if (!time) return std::nullopt;
  if (*time < 0) {
    reader.error(index_path(path, 0), "a key's time cannot be negative");
    return std::nullopt;
  }
  key.time = *time;
  // A picture key holds a name, not numbers, so it is finished here and leaves key.values alone.
  // The name must already be in the catalog, which is why pictures are loaded before animations.
  if (property == AnimatedProperty::picture) {
    auto picture = reader.text(json[1], index_path(path, 1));
    if (!picture) return std::nullopt;
    if (!pictures.contains(*picture)) {
      reader.error(index_path(path, 1), "unknown picture \"" + *picture + "\"");
      return std::nullopt;
    }
    key.picture = *picture;
    return key;
  }
  // Set before the loop so that a z in the file can still replace it: [0.5, 2, 2] scales by 2, 2,
  // 1, and [0.5, 2, 2, 3] by 2, 2, 3.
  if (property == AnimatedProperty::scale) key.values[2] = 1;
  // Element 0 is the time, so element i lands in values[i - 1].
  for (std::size_t i = 1; i < json.size(); ++i) {
    auto v = reader.number(json[i], index_path(path, i));
    if (!v) return std::nullopt;
    key.values[i - 1] = *v;
  }
  return key;
}

// Returns nothing only when the JSON is not an object. Any other fault is reported and the clip
// comes back with what could be read.
std::optional<AnimationClip> load_clip(const nlohmann::json& json, const std::string& path, const JsonReader& reader,
                                       const PictureCatalog& pictures) {
  if (!json.is_object()) {
    reader.error(path, "expected a clip");
    return std::nullopt;
  }
  reader.check_keys(json, path, {"name", "length", "loop", "tracks"});
  AnimationClip clip;
  if (json.contains("name"))
    if (auto v = reader.text(json["name"], member_path(path, "name"))) clip.name = *v;
  if (json.contains("length"))
    if (auto v = reader.number(json["length"], member_path(path, "length"))) {
      // A refused length leaves the clip's default in place, as a missing one does.
      if (*v <= 0) reader.error(member_path(path, "length"), "a clip's length must be above 0");
      else clip.length = *v;
    }
  if (json.contains("loop"))
    if (auto v = reader.flag(json["loop"], member_path(path, "loop"))) clip.loop = *v;
  const std::string tracks_path = member_path(path, "tracks");
  if (!json.contains("tracks") || !json["tracks"].is_array()) {
    reader.error(tracks_path, "expected a list of tracks");
    return clip;
  }
  const auto& tracks = json["tracks"];
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string tpath = index_path(tracks_path, i);
    const auto& t = tracks[i];
    if (!t.is_object()) {
      reader.error(tpath, "expected a track");
      continue;
    }
    reader.check_keys(t, tpath, {"path", "property", "keys"});
    AnimationTrack track;
    if (t.contains("path"))
      if (auto v = reader.text(t["path"], member_path(tpath, "path"))) track.path = *v;
    // A missing, non-text or unknown property all end as an empty optional, so the one check below
    // covers them. Without a property the keys cannot be read, and the track is dropped.
    auto property_name = t.contains("property") ? reader.text(t["property"], member_path(tpath, "property")) : std::nullopt;
    auto property = property_name ? property_named(*property_name) : std::nullopt;
    if (!property) {
      reader.error(member_path(tpath, "property"), "expected \"position\", \"scale\", \"rotation\", \"picture\" or \"alpha\"");
      continue;
    }
    track.property = *property;
    // An empty list is an error too: a track has to be written with at least one key.
    if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
      reader.error(member_path(tpath, "keys"), "expected a non-empty list of keys");
      continue;
    }
    for (std::size_t k = 0; k < t["keys"].size(); ++k)
      if (auto key = load_key(t["keys"][k], index_path(member_path(tpath, "keys"), k), *property, reader, pictures))
        track.keys.push_back(std::move(*key));
    // Keys may be written in any order but leave here sorted by time. The sort is stable, so two
    // keys at 0.5 stay in the order the file gives them.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace

std::vector<std::shared_ptr<AnimationController>> load_animation_file(const nlohmann::json& json, const JsonReader& reader,
                                                                      const PictureCatalog& pictures) {
  std::vector<std::shared_ptr<AnimationController>> result;
  // Nothing can be read without the list, so this is the one fault that ends the whole file;
  // below, a bad controller is skipped and the next one is tried.
  if (!json.is_object() || !json.contains("controllers") || !json["controllers"].is_array()) {
    reader.error("controllers", "expected {\"controllers\": [...]}");
    return result;
  }
  const auto& list = json["controllers"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = index_path("controllers", i);
    const auto& c = list[i];
    if (!c.is_object() || !c.contains("name")) {
      reader.error(path, "a controller needs a name");
      continue;
    }
    reader.check_keys(c, path, {"name", "clips"});
    auto controller = std::make_shared<AnimationController>();
    if (auto v = reader.text(c["name"], member_path(path, "name"))) controller->name = *v;
    // A controller without a clip list is dropped, while an empty list is accepted and gives a
    // controller with no clips.
    if (!c.contains("clips") || !c["clips"].is_array()) {
      reader.error(member_path(path, "clips"), "expected a list of clips");
      continue;
    }
    for (std::size_t k = 0; k < c["clips"].size(); ++k)
      if (auto clip = load_clip(c["clips"][k], index_path(member_path(path, "clips"), k), reader, pictures))
        controller->clips.push_back(std::move(*clip));
    result.push_back(std::move(controller));
  }
  return result;
}

}  // namespace engine

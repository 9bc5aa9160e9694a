#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/data/content_errors.h"

namespace engine {

// The pictures in assets/pictures/, by file stem, with their natural size
// (the SVG's width and height).
class PictureCatalog final {
 public:
  void load(const std::filesystem::path& folder, ContentErrors& errors);
  void add(std::string name, Vec2 size) { sizes_[std::move(name)] = size; }
  std::optional<Vec2> size(std::string_view name) const;
  bool contains(std::string_view name) const { return size(name).has_value(); }
  std::size_t count() const { return sizes_.size(); }

 private:
  std::unordered_map<std::string, Vec2> sizes_;
};

// The natural size of an SVG document from its root element's width and
// height (in px or plain numbers); nothing if they are missing.
std::optional<Vec2> svg_natural_size(std::string_view svg_text);

}  // namespace engine

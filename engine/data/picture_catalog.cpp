/*
 * Finds the natural size of SVG pictures by scanning the text of the root tag, with no XML parser.
 * PictureCatalog::load() reads the head of each file, svg_natural_size() cuts out the tag, and
 * attribute() reads width and height from it. The sizes are kept under the file stem, which size()
 * looks up.
 */
#include "engine/data/picture_catalog.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// A root tag that does not close within this many bytes counts as having no size.
constexpr std::size_t kHeadBytes = 2048;

std::optional<float> attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  // A hit that is not a whole name followed by '=' is passed over, and the search goes on behind
  // it.
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Only a whole attribute name: "width", not "stroke-width".
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (starts && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      // Once the name has matched, a malformed value ends the search; no later attribute is tried.
      if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
      const char quote = tag[p++];
      const std::size_t end = tag.find(quote, p);
      if (end == std::string_view::npos) return std::nullopt;
      std::string value(tag.substr(p, end - p));
      // "48px" becomes "48". "50%" and "5em" keep their unit, so from_chars stops before the end
      // and the value is refused.
      if (value.size() > 2 && value.ends_with("px")) value.resize(value.size() - 2);
      float result = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
      if (ec != std::errc() || ptr != value.data() + value.size() || result <= 0) return std::nullopt;
      return result;
    }
    at += name.size();
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> svg_natural_size(std::string_view svg_text) {
  const std::size_t start = svg_text.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = svg_text.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg_text.substr(start, end - start);
  auto w = attribute(tag, "width");
  auto h = attribute(tag, "height");
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

void PictureCatalog::load(const std::filesystem::path& folder, ContentErrors& errors) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;  // no pictures yet is not an error
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".svg") continue;
    // The size sits on the root element: the head of the file is enough,
    // and start-up need not read every picture whole.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    auto size = svg_natural_size(head);
    if (!size) {
      // One bad picture is reported and left out; the rest still load.
      errors.add(entry.path().string(), "svg", "no width and height on the <svg> element");
      continue;
    }
    // A name already in the catalog takes the new size.
    sizes_[entry.path().stem().string()] = *size;
  }
}

std::optional<Vec2> PictureCatalog::size(std::string_view name) const {
  auto it = sizes_.find(std::string(name));
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine

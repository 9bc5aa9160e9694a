/*
 * Builds the list of font folders, with the one from the environment first, and searches such a
 * list in order for a file.
 */
#include "engine/render/font_paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/render/render_error.h"

namespace engine {

std::vector<std::filesystem::path> default_font_dirs() {
  std::vector<std::filesystem::path> dirs;
  // An empty value counts as unset; as a path it would make find_font look in the working
  // directory.
  if (const char* own = std::getenv("GYMTAP_FONT_DIR"); own != nullptr && *own != '\0') dirs.emplace_back(own);
  dirs.emplace_back("/usr/share/fonts/truetype/dejavu");  // Debian, Ubuntu: fonts-dejavu-core
  dirs.emplace_back("/usr/share/fonts/dejavu");            // Fedora
  dirs.emplace_back("/usr/share/fonts/TTF");               // Arch
  dirs.emplace_back("/usr/local/share/fonts");
  return dirs;
}

std::filesystem::path find_font(std::string_view file_name, const std::vector<std::filesystem::path>& dirs) {
  std::string tried;
  for (const auto& dir : dirs) {
    const std::filesystem::path candidate = dir / file_name;
    std::error_code error;
    // With the error code, a missing or unreadable folder gives false instead of throwing, so the
    // search goes on.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    tried += (tried.empty() ? "" : ", ") + dir.string();
  }
  // An empty list also ends here, reported as "no folders".
  throw RenderError("font " + std::string(file_name) + " not found (looked in: " +
                    (tried.empty() ? std::string("no folders") : tried) +
                    "); install fonts-dejavu-core or set GYMTAP_FONT_DIR");
}

}  // namespace engine

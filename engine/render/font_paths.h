#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Where fonts are looked for, first match wins: $GYMTAP_FONT_DIR, then the
// usual homes of the DejaVu fonts on Debian and other systems.
std::vector<std::filesystem::path> default_font_dirs();

// The first directory holding the file; throws RenderError naming the file
// and every directory tried.
std::filesystem::path find_font(std::string_view file_name, const std::vector<std::filesystem::path>& dirs);

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// True for a plain http or https address: a scheme, a host, and no spaces or
// control characters that could be taken for something else.
bool is_web_address(std::string_view url);

// True for file:///PATH naming a regular file, PATH absolute and free of
// spaces, quotes and control characters: a page shipped with the game.
bool is_local_page(std::string_view url);
// file:// followed by the absolute path of a page shipped with the game.
std::string local_page_address(const std::filesystem::path& page);

// Opens a web address or a local page in the system browser by running xdg-open directly
// (no shell). Succeeds once the opener was started.
Status open_in_browser(const std::string& url);

}  // namespace engine

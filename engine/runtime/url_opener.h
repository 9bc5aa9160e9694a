#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for a plain http or https address: a scheme, a host, and no spaces or
// control characters that could be taken for something else.
bool is_web_address(std::string_view url);

// Opens a web address in the system browser by running xdg-open directly
// (no shell). Returns an error text, or "" when the opener was started.
std::string open_in_browser(const std::string& url);

}  // namespace engine

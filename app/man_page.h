#pragma once

#include <string>
#include <string_view>

namespace app {

// The manual page gymtap(6) in roff, made from the --help text: its usage
// lines become the synopsis and each option (with its continued lines) one
// entry, so the page says what --help says.
std::string man_page(std::string_view usage, std::string_view version, std::string_view date);

}  // namespace app

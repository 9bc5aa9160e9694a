// Kept apart from the opener: every platform checks addresses the same way, and opens them its own way.
#include "engine/runtime/url_opener.h"

namespace engine {

bool is_web_address(std::string_view url) {
  std::string_view rest;
  if (url.rfind("https://", 0) == 0) rest = url.substr(8);
  else if (url.rfind("http://", 0) == 0) rest = url.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  return true;
}

}  // namespace engine

// Kept apart from the opener: every platform checks addresses the same way, and opens them its own way.
#include "engine/runtime/url_opener.h"

#include <filesystem>
#include <system_error>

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

bool is_local_page(std::string_view url) {
  if (url.rfind("file:///", 0) != 0) return false;
  // '%' is refused too, as the path is looked up undecoded: "%20" would stay three characters here
  // but mean a space to a browser.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '%') return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(std::string(url.substr(7))), ec);
}

std::string local_page_address(const std::filesystem::path& page) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(page, ec);
  return "file://" + (ec ? page : absolute).lexically_normal().string();
}

}  // namespace engine

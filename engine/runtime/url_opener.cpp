#include "engine/runtime/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

bool is_local_page(std::string_view url) {
  if (url.rfind("file:///", 0) != 0) return false;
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

std::string open_in_browser(const std::string& url) {
  if (!is_web_address(url) && !is_local_page(url)) return "not an http(s) address or a page of the game: " + url;
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) return std::string("cannot run xdg-open: ") + std::strerror(rc);
  // xdg-open hands the address over and exits; don't leave a zombie behind.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return "";
}

}  // namespace engine

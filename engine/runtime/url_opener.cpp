/*
 * Starts xdg-open as a child process for an address that passes one of the two checks, and reports
 * a refused address or a failed start as a failure.
 */
#include "engine/runtime/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

Status open_in_browser(const std::string& url) {
  if (!is_web_address(url) && !is_local_page(url)) return failure("not an http(s) address or a page of the game: " + url);
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp() returns the error number itself, so the message is made from rc and not from
  // errno.
  if (rc != 0) return failure(std::string("cannot run xdg-open: ") + std::strerror(rc));
  // xdg-open hands the address over and exits; don't leave a zombie behind.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return {};
}

}  // namespace engine

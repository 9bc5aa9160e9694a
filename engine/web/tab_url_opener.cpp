// The browser's way of opening a page: a new tab, so the game keeps its own.
#include <emscripten.h>

#include "engine/runtime/url_opener.h"

namespace engine {

namespace {

EM_JS(int, open_tab, (const char* url), {
  // No opener: the page opened cannot reach back into the game's.
  const tab = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  // With noopener, window.open returns null even when it opened; a blocked
  // pop-up cannot be told apart, so only a thrown error counts as failure.
  return 1;
});

}  // namespace

std::string open_in_browser(const std::string& url) {
  if (!is_web_address(url)) return "not an http(s) address: " + url;
  if (open_tab(url.c_str()) == 0) return "the browser did not open " + url;
  return "";
}

}  // namespace engine

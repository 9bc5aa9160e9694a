// The browser's way of opening a page: a new tab, so the game keeps its own.
#include <emscripten.h>

#include "engine/runtime/url_opener.h"

#include <filesystem>

namespace engine {

namespace {

// No opener: the page opened cannot reach back into the game's. (With that,
// window.open answers null whether or not a pop-up blocker let it open, so
// there is nothing to check.) A click's release is a user gesture moments
// earlier, which browsers accept for opening a tab.
EM_JS(void, open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

}  // namespace

Status open_in_browser(const std::string& url) {
  if (is_local_page(url)) {
    // The game's own pages (the privacy page) are served beside it on the site.
    const std::string page = std::filesystem::path(url.substr(7)).filename().string();
    open_tab(page.c_str());
    return {};
  }
  if (!is_web_address(url)) return failure("not an http(s) address or a page of the game: " + url);
  open_tab(url.c_str());
  return {};
}

}  // namespace engine

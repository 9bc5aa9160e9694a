#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/parts.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// Label text rendered by SDL_ttf at the pixel size it appears on screen, in
// white so a colour change is only a colour modulation. A texture lives until
// its text, size, wrap width or alignment changes and it goes unused for a while.
class TextCache final {
 public:
  static constexpr const char* kRegularFont = "DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
  static constexpr std::uint64_t kKeepFrames = 300;

  // Throws RenderError when a font is missing or unreadable.
  TextCache(SDL_Renderer* renderer, Log& log, const std::vector<std::filesystem::path>& font_dirs);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Text {
    SDL_Texture* texture = nullptr;  // null for empty text or a failed render
    int width = 0, height = 0;
  };
  // wrap_width in pixels; lines break at spaces to fit it.
  Text get(const std::string& text, bool bold, int pixel_size, int wrap_width, TextAlign align);

  // The font size at which `text` fits a box on one line (text_fit.h);
  // remembered, so the measuring runs only when the text or the box changes.
  int fitted_size(const std::string& text, bool bold, int pixel_size, int box_width, int box_height);

  void end_frame();

  std::uint64_t renders() const { return renders_; }
  std::size_t texture_count() const { return texts_.size(); }

 private:
  using Key = std::tuple<std::string, bool, int, int, TextAlign>;
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t last_used = 0;
  };
  TTF_Font* font(bool bold, int pixel_size);
  using FitKey = std::tuple<std::string, bool, int, int, int>;
  struct Fit {
    int pixel_size = 1;
    std::uint64_t last_used = 0;
  };

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path regular_path_, bold_path_;
  // One open font per weight, resized on demand: text textures are cached,
  // so resizing happens only when a new text or size is drawn.
  FontPtr fonts_[2];
  int font_sizes_[2] = {0, 0};
  std::map<Key, Entry> texts_;
  std::map<FitKey, Fit> fits_;
  std::uint64_t frame_ = 1;
  std::uint64_t renders_ = 0;
  bool warned_ = false;
};

}  // namespace engine

/*
 * Turns label texts into textures through SDL_ttf and keeps them, along with fitted font sizes, in
 * maps keyed by the inputs that shape the result. On a miss both lookups go through font(), which
 * resizes one shared font per weight. Each lookup stamps its entry with frame_; end_frame()
 * advances that count and drops what has gone unused. The cache owns the textures, so a returned
 * pointer is good only while its entry stays.
 */
#include "engine/render/text_cache.h"

#include <SDL_ttf.h>

#include "engine/render/font_paths.h"
#include "engine/render/readable_texture.h"
#include "engine/render/render_error.h"
#include "engine/render/text_fit.h"
#include "engine/render/texture_serial.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, Log& log, const std::vector<std::filesystem::path>& font_dirs)
    : renderer_(renderer), log_(log) {
  if (TTF_Init() != 0) throw RenderError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  try {
    regular_path_ = find_font(kRegularFont, font_dirs);
    bold_path_ = find_font(kBoldFont, font_dirs);
    // Open both once now, so a damaged file is reported at start-up, not at the first label.
    for (bool bold : {false, true}) {
      const std::filesystem::path& path = bold ? bold_path_ : regular_path_;
      fonts_[bold].reset(TTF_OpenFont(path.c_str(), 32));
      if (!fonts_[bold]) throw RenderError("cannot read font " + path.string() + ": " + TTF_GetError());
      font_sizes_[bold] = 32;
    }
  } catch (...) {
    // A constructor that throws runs no destructor, so the fonts are closed and TTF_Quit is called
    // here. The members' own destructors run later and find null fonts.
    for (auto& f : fonts_) f.reset();
    TTF_Quit();
    throw;
  }
}

TextCache::~TextCache() {
  // Fonts must close before TTF_Quit, and the members' own destructors would run only after it.
  texts_.clear();
  for (auto& f : fonts_) f.reset();
  TTF_Quit();
}

TTF_Font* TextCache::font(bool bold, int pixel_size) {
  TTF_Font* f = fonts_[bold].get();
  // Measuring in fitted_size() leaves the font at the last size tried, so the size is compared on
  // each call.
  if (font_sizes_[bold] != pixel_size) {
    if (TTF_SetFontSize(f, pixel_size) != 0) return nullptr;
    font_sizes_[bold] = pixel_size;
  }
  return f;
}

TextCache::Text TextCache::get(const std::string& text, bool bold, int pixel_size, int wrap_width, TextAlign align) {
  if (text.empty() || pixel_size <= 0) return {};
  Key key{text, bold, pixel_size, wrap_width, align};
  auto found = texts_.find(key);
  if (found != texts_.end()) {
    found->second.last_used = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height};
  }
  Entry entry;
  entry.last_used = frame_;
  if (TTF_Font* f = font(bold, pixel_size)) {
    TTF_SetFontWrappedAlign(f, align == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    // A width of 0 breaks only at newlines; a negative one would become a huge Uint32, hence the
    // max.
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(std::max(wrap_width, 0))));
    ++renders_;
    if (surface) {
      entry.texture = make_readable_texture(renderer_, *surface);
      give_serial(entry.texture.get());
      entry.width = surface->w;
      entry.height = surface->h;
    }
  }
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  } else if (!warned_) {
    // Remembered as empty, so a text that cannot be drawn is not retried every frame.
    warned_ = true;
    log_.warn("cannot draw the label text \"" + text + "\": " + TTF_GetError());
  }
  // Taken before the move below, which empties entry.texture; the texture itself stays where it
  // is.
  Text result{entry.texture.get(), entry.width, entry.height};
  texts_.emplace(std::move(key), std::move(entry));
  return result;
}

int TextCache::fitted_size(const std::string& text, bool bold, int pixel_size, int box_width, int box_height) {
  FitKey key{text, bold, pixel_size, box_width, box_height};
  auto found = fits_.find(key);
  if (found == fits_.end()) {
    const int size = fit_font_pixels(pixel_size, box_width, box_height, [&](int px) {
      // Stays 0 x 0 when the font cannot be resized, which fits a box of zero size or more.
      LineSize line;
      if (TTF_Font* f = font(bold, px)) {
        TTF_SizeUTF8(f, text.c_str(), &line.width, &line.height);
        line.height = std::max(line.height, TTF_FontHeight(f));
      }
      return line;
    });
    found = fits_.emplace(std::move(key), Fit{size, 0}).first;
  }
  found->second.last_used = frame_;
  return found->second.pixel_size;
}

void TextCache::end_frame() {
  if (frame_ % 60 == 0) {
    // An entry last used in frame 100 survives the sweep at 360 (400 < 360 is false) and goes at
    // 420.
    std::erase_if(texts_, [this](const auto& item) { return item.second.last_used + kKeepFrames < frame_; });
    std::erase_if(fits_, [this](const auto& item) { return item.second.last_used + kKeepFrames < frame_; });
  }
  ++frame_;
}

}  // namespace engine

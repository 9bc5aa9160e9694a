#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/parts.h"
#include "engine/render/canvas_rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/text_cache.h"

namespace engine {

struct TextStyle {
  float size = 32;  // canvas units, as a label's font size
  Color color{1, 1, 1, 1};
  bool bold = false;
  TextAlign align = TextAlign::center;  // about the anchor: its left end, centre or right end
  // Canvas units; lines break at spaces to fit, and the block is this wide.
  // 0: one line as wide as the text.
  float wrap_width = 0;
};

// Draws overlay layers onto an SDL renderer after the scene: plain fills,
// pictures and text in canvas units, placed through the canvas letterbox and
// kept inside it. It has its own picture and text caches (the same kinds the
// scene renderer uses, with the same pictures and fonts), so a front end
// keeps one painter beside its renderer and drops it first.
class OverlayPainter final {
 public:
  // Cheap: the fonts open with the first text, since most frames show no overlay.
  OverlayPainter(SDL_Renderer* renderer, Log& log, const RendererOptions& options);
  ~OverlayPainter();
  OverlayPainter(const OverlayPainter&) = delete;
  OverlayPainter& operator=(const OverlayPainter&) = delete;

  // Draws the layer over what the output holds now; the caller presents it.
  void paint(OverlayLayer& layer);
  // Adds the layer's drawing to a frame's list (after the scene's), for an
  // output of the list's size.
  void record(OverlayLayer& layer, DrawList& out);

  // For layers, while they draw.
  void fill(const CanvasRect& rect, Color color);
  // False when the picture is missing or broken (the cache logs it once).
  bool picture(std::string_view name, const CanvasRect& rect, Color tint = {1, 1, 1, 1});
  // A panel made taller or shorter than its picture: the top and bottom bands
  // (fractions of the picture's height) keep their shape, the middle stretches.
  bool panel(std::string_view name, const CanvasRect& rect, float top_band, float bottom_band);
  // Text centred vertically on the anchor. The size of the drawn block in canvas units.
  Vec2 text(const std::string& text, Vec2 anchor, const TextStyle& style);
  // Limits drawing to a part of the canvas; nullopt: the whole canvas again.
  void clip(std::optional<CanvasRect> rect);

  const Letterbox& letterbox() const { return box_; }

 private:
  SDL_FRect to_output(const CanvasRect& rect) const;
  TextCache* texts();

  SDL_Renderer* renderer_;
  Log& log_;
  std::vector<std::filesystem::path> font_dirs_;
  PictureCache pictures_;
  std::unique_ptr<TextCache> texts_;
  bool fonts_failed_ = false;
  Letterbox box_;
  DrawList* out_ = nullptr;  // while recording
  DrawList frame_;           // paint's own list, kept for its memory
};

}  // namespace engine

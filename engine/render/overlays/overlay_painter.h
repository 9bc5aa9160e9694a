#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/parts.h"
#include "engine/render/letterbox.h"
#include "engine/render/overlays/canvas_rect.h"
#include "engine/render/overlays/overlay_layer.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/text_cache.h"

namespace engine {

struct TextStyle {
  float size = 32;  // canvas units, as a label's font size
  Color color{1, 1, 1, 1};
  bool bold = false;
  TextAlign align = TextAlign::center;  // about the anchor: its left end, centre or right end
  float wrap_width = kCanvasWidth;      // canvas units; longer lines break at spaces
};

// Draws overlay layers onto an SDL renderer after the scene: plain fills,
// pictures and text in canvas units, placed through the canvas letterbox and
// kept inside it. It has its own picture and text caches (the same kinds the
// scene renderer uses, with the same pictures and fonts), so a front end
// keeps one painter beside its renderer and drops it first.
class OverlayPainter final {
 public:
  // Throws RenderError when the fonts cannot be found or read.
  OverlayPainter(SDL_Renderer* renderer, Log& log, const RendererOptions& options);

  // Draws the layer over what the output holds now; the caller presents it.
  void paint(OverlayLayer& layer);

  // For layers, while they draw.
  void fill(const CanvasRect& rect, Color color);
  // False when the picture is missing or broken (the cache logs it once).
  bool picture(std::string_view name, const CanvasRect& rect, Color tint = {1, 1, 1, 1});
  // The text's size in canvas units, as drawn.
  Vec2 text(const std::string& text, Vec2 anchor, const TextStyle& style);
  // Limits drawing to a part of the canvas; nullopt: the whole canvas again.
  void clip(std::optional<CanvasRect> rect);

  const Letterbox& letterbox() const { return box_; }
  const PictureCache& pictures() const { return pictures_; }
  const TextCache& texts() const { return texts_; }

 private:
  SDL_FRect to_output(const CanvasRect& rect) const;

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  Letterbox box_;
};

}  // namespace engine

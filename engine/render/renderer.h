#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_paths.h"
#include "engine/render/letterbox.h"
#include "engine/render/picture_cache.h"
#include "engine/render/text_cache.h"

namespace engine {

struct RendererOptions {
  std::filesystem::path pictures_dir;  // assets/pictures
  std::vector<std::filesystem::path> font_dirs = default_font_dirs();
  Color bar_color{0, 0, 0, 1};     // outside the canvas
  Color canvas_color{0, 0, 0, 1};  // behind everything on the canvas
  std::size_t picture_budget_bytes = std::size_t{64} << 20;
  // Screenshots: drawn as the window draws on an accelerated renderer
  // (GpuCanvas) instead of in memory by SDL's software renderer.
  bool draw_on_gpu = false;
};

// Draws an engine's shown objects, in tree order, onto an SDL renderer: the
// canvas letterboxed into the output, each object's image and then its label
// placed by its world transform (the same map hit testing uses).
class Renderer final {
 public:
  // A button that cannot be pressed is drawn with its colours multiplied by this.
  static constexpr float kDimmed = 0.55f;
  static constexpr int kMaxFontPixels = 1024;

  // Throws RenderError when the fonts cannot be found or read.
  Renderer(SDL_Renderer* renderer, Log& log, RendererOptions options);

  // Clears the output and draws one frame; the caller presents it. `output`:
  // the surface the renderer draws into, when it is SDL's software renderer
  // on a surface of ours (see DrawList::play).
  void draw(const Engine& engine, SDL_Surface* output = nullptr);
  // The same frame as a list of drawing calls for an output of this size,
  // drawn later (whole, or where it changed).
  void record(const Engine& engine, DrawList& out, int output_width, int output_height);

  // The letterbox of the output as last drawn (or as it is now, before any frame).
  Letterbox letterbox() const;

  SDL_Renderer* sdl() const { return renderer_; }
  const PictureCache& pictures() const { return pictures_; }
  PictureCache& pictures() { return pictures_; }
  const TextCache& texts() const { return texts_; }

 private:
  void draw_object(DrawList& out, const Engine& engine, const SceneObject& object, const Letterbox& box);
  void draw_image(DrawList& out, const Engine& engine, const SceneObject& object, const Affine2D& world,
                  const Letterbox& box, float dim);
  void draw_label(DrawList& out, const SceneObject& object, const Affine2D& world, const Letterbox& box, float dim);

  SDL_Renderer* renderer_;
  RendererOptions options_;
  PictureCache pictures_;
  TextCache texts_;
  DrawList frame_;  // kept between frames for its memory
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/turned_copies.h"

namespace engine {

// The window's picture, kept in a texture between frames. Each frame is
// recorded and compared with the last one: when nothing drawn changed,
// nothing is drawn or presented; when a little changed, only those parts
// are redrawn into the kept picture. Software rendering spends its time
// filling pixels, so a screen at rest costs next to nothing.
//
// The still part under what moves is kept too: when the first calls of the
// frame (the backdrop, the panels) stay the same frame after frame, they are
// drawn once into a second texture, and a changed part starts as a copy of
// it instead of drawing every layer again.
//
// On SDL's software renderer the output's own pixels are the kept picture
// (a window surface keeps them between presents): the frame is drawn there
// directly, copies at an angle straight into its pixels, and the still part
// is kept in a surface.
class RetainedCanvas final {
 public:
  struct Counts {
    std::uint64_t unchanged = 0;  // frames with nothing to draw
    std::uint64_t partial = 0;    // frames that redrew some parts
    std::uint64_t whole = 0;      // frames drawn in full
    std::uint64_t pixels = 0;     // output pixels redrawn, summed over frames
  };

  // `output`: the surface a software renderer was made on, if it was; a
  // software renderer on a window finds the window's surface itself.
  RetainedCanvas(SDL_Renderer* renderer, Renderer& scene, OverlayPainter& overlays, SDL_Surface* output = nullptr);

  // Brings the output up to date with the engine's frame and the overlays.
  // True when the output changed and should be presented.
  bool compose(const Engine& engine, OverlayLayer* overlays);
  // The output lost its pixels (the window was exposed or resized): the next
  // frame is drawn and presented in full.
  void invalidate() { invalid_ = true; }
  // Draws into this surface from now on (null: the renderer's own output);
  // the frame is recorded for its size. The next frame is drawn in full.
  void set_output(SDL_Surface* output) {
    given_output_ = output;
    invalid_ = true;
  }
  // What the last compose redrew, in output pixels: nothing when it drew
  // nothing, nullopt when it drew the whole output.
  const std::optional<std::vector<SDL_Rect>>& redrawn() const { return redrawn_; }
  const Counts& counts() const { return counts_; }
  const TurnedCopies& turned_copies() const { return turned_; }

 private:
  // The pixels the renderer draws into, when they can be drawn on directly.
  SDL_Surface* output_pixels(int width, int height) const;
  bool compose_in_place(SDL_Surface& output);
  // Draws the frame whole into the output, keeping its first `count` calls
  // in still_pixels_ on the way.
  void draw_keeping_still(SDL_Surface& output, std::size_t count);
  bool make_kept(int width, int height);
  TexturePtr make_target(int width, int height) const;
  // Copies the kept picture to the output: only the areas given, where the
  // output keeps its pixels between presents (SDL's software renderer
  // presents the window's own surface), else all of it.
  void show_kept(const std::vector<SDL_Rect>* areas);
  // The number of leading calls of next_ the still texture holds, or 0.
  std::size_t usable_still_calls() const;
  void keep_still_calls(std::size_t count);

  SDL_Renderer* renderer_;
  SDL_Surface* given_output_;
  Renderer& scene_;
  OverlayPainter& overlays_;
  TexturePtr kept_;  // null where the renderer cannot draw into textures
  TexturePtr still_;  // the first still_calls_ calls of the frame, drawn alone
  SurfacePtr still_pixels_;  // the same, for drawing in place
  std::vector<DrawCommand> still_calls_;
  std::size_t last_first_change_ = 0;
  int kept_width_ = 0, kept_height_ = 0;
  TurnedCopies turned_;
  DrawList last_, next_;
  std::optional<std::vector<SDL_Rect>> redrawn_{std::vector<SDL_Rect>{}};
  bool invalid_ = true;
  bool output_keeps_pixels_ = false;
  Counts counts_;
};

}  // namespace engine

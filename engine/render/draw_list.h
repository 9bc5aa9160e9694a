#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/picture_shape.h"

namespace engine {

class TurnedCopies;

// One drawing call on the output, with everything it depends on: the clip in
// force, the colours, and the texture by serial as well as by address.
struct DrawCommand {
  enum class Kind : std::uint8_t { clear, fill, copy, copy_ex, geometry, line };
  Kind kind = Kind::fill;
  bool has_clip = false;
  bool has_source = false;  // copy: a part of the texture, else all of it
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // fill
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{0, 0, 0, 0};
  SDL_Texture* texture = nullptr;
  std::uint64_t serial = 0;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_Rect source{0, 0, 0, 0};
  SDL_FRect dest{0, 0, 0, 0};  // a line: from (x, y) to (x + w, y + h)
  double angle = 0;
  SDL_Vertex vertices[4]{};
  // The output pixels it may touch, inside its clip; empty when none.
  SDL_Rect bounds{0, 0, 0, 0};
  // Output pixels it surely paints over with opaque colour, inside its clip;
  // empty when none. What lies wholly under them need not be drawn.
  OpaqueParts opaque;
};

bool same_command(const DrawCommand& a, const DrawCommand& b);
std::size_t hash_command(const DrawCommand& c);

// A frame as a list of drawing calls: recorded first, then played onto the
// output whole, or only where it differs from the last frame.
class DrawList final {
 public:
  void reset(int output_width, int output_height);
  int output_width() const { return width_; }
  int output_height() const { return height_; }

  // Applies to the commands that follow; nullopt: the whole output.
  void set_clip(std::optional<SDL_Rect> clip);
  void clear(SDL_Color color);
  void fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  void copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect dest, SDL_Color color);
  // `shape`: what the texture's texels cover, when known: the call's bounds
  // then keep to its visible part, and its opaque parts hide what is under.
  void copy_ex(SDL_Texture* texture, const SDL_Rect& source, SDL_FRect dest, double angle,
               SDL_RendererFlip flip, SDL_Color color, const PictureShape* shape = nullptr);
  void geometry(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]);
  void line(float x0, float y0, float x1, float y1, SDL_Color color);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool same_as(const DrawList& other) const;
  // Copies at an angle drawn straight into a surface come from this cache
  // of turned copies (null: turned afresh every time).
  void keep_turned_copies(TurnedCopies* cache) { turned_ = cache; }
  // For SDL's software renderer and our own copies, which place a picture
  // at whole pixels (each corner and side truncated): copies are recorded
  // where they land, so one that moves or grows by less than a pixel is no
  // change. Other renderers place pictures between pixels.
  void place_at_whole_pixels(bool on) { whole_pixels_ = on; }

  // Leaves out the calls that later opaque ones paint over wholly, and those
  // that touch no pixel: the same picture, drawn for less. How many went.
  std::size_t drop_hidden();

  // The commands from `first` up to `end`, as recorded. `output`, when not
  // null, is the surface the renderer draws into (SDL's software renderer):
  // copies at an angle then go straight into its pixels.
  void play(SDL_Renderer* renderer, SDL_Surface* output, std::size_t first = 0, std::size_t end = SIZE_MAX) const;
  // Only what falls inside `area`, clipped to it: from the first command, the
  // output there ends up as a whole play would leave it.
  void play(SDL_Renderer* renderer, SDL_Surface* output, const SDL_Rect& area, std::size_t first = 0) const;

 private:
  DrawCommand& add(DrawCommand::Kind kind);
  void finish(DrawCommand& c, float x0, float y0, float x1, float y1);
  // The output pixels of [x0, x1) x [y0, y1) that surely get its colour.
  SDL_Rect sure_pixels(const DrawCommand& c, float x0, float y0, float x1, float y1) const;

  std::vector<DrawCommand> commands_;
  std::optional<SDL_Rect> clip_;
  int width_ = 0, height_ = 0;
  TurnedCopies* turned_ = nullptr;
  bool whole_pixels_ = false;
};

}  // namespace engine

/*
 * Draws a frame into a buffer of fixed size and carries it to the output surface. drawing_size
 * picks how much of the buffer a frame uses, and view_ is a second surface over just that part,
 * handed to the retained canvas as its target. compose has the canvas draw, then passes the
 * redrawn areas to carry, which converts, scales or copies them. invalid_ ties the steps together:
 * while it is set, the whole view and the bars are written again.
 */
#include "engine/render/bounded_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/render/render_error.h"

namespace engine {

namespace {

constexpr int kCanvasPixelsWide = static_cast<int>(kCanvasWidth);
constexpr int kCanvasPixelsHigh = static_cast<int>(kCanvasHeight);

// True when the letterboxed place exceeds the canvas on either side. compose and carry both depend
// on this one test, so the size drawn and the way it is carried agree.
bool scaled_up(const SDL_Rect& place) { return place.w > kCanvasPixelsWide || place.h > kCanvasPixelsHigh; }

}  // namespace

BoundedCanvas::BoundedCanvas(Uint32 format, SDL_Color bars)
    : pixels_(std::calloc(static_cast<std::size_t>(kCanvasPixelsWide) * kCanvasPixelsHigh, 4)), bars_(bars) {
  if (pixels_ != nullptr)
    drawing_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels_, kCanvasPixelsWide, kCanvasPixelsHigh, 32,
                                                      kCanvasPixelsWide * 4, format));
  // Four bytes a pixel is required because the buffer, its pitch and the row copies in carry count
  // on it. A constructor that throws gets no destructor call, so the buffer is freed by hand.
  if (!drawing_ || drawing_->format->BytesPerPixel != 4) {
    std::free(pixels_);
    throw RenderError(std::string("cannot make the surface to draw on (") + SDL_GetError() + ")");
  }
}

// Both surfaces point into pixels_ without owning it, so they go first; members would otherwise be
// destroyed only after this body had freed the memory.
BoundedCanvas::~BoundedCanvas() {
  view_.reset();
  drawing_.reset();
  std::free(pixels_);
}

SDL_Point BoundedCanvas::drawing_size(int output_width, int output_height) {
  const SDL_Rect place =
      Letterbox::fit(static_cast<float>(output_width), static_cast<float>(output_height)).pixels();
  // A place of 1080 x 1920 is drawn at 720 x 1280 and scaled up later, one of 360 x 640 at its own
  // size.
  if (scaled_up(place)) return {kCanvasPixelsWide, kCanvasPixelsHigh};
  return {std::max(place.w, 1), std::max(place.h, 1)};
}

const std::vector<SDL_Rect>& BoundedCanvas::compose(RetainedCanvas& canvas, const Engine& engine,
                                                    OverlayLayer* overlays, SDL_Surface& output) {
  shown_.clear();
  const SDL_Rect place = Letterbox::fit(static_cast<float>(output.w), static_cast<float>(output.h)).pixels();
  // A resized window has a new surface, its pixels lost.
  if (&output != last_output_ || output.w != last_width_ || output.h != last_height_) invalid_ = true;
  last_output_ = &output;
  last_width_ = output.w;
  last_height_ = output.h;
  const SDL_Point size = drawing_size(output.w, output.h);
  if (!view_ || view_->w != size.x || view_->h != size.y) {
    // Shares the drawing surface's memory and pitch, so a row starts every 720 * 4 = 2880 bytes
    // however narrow the view is.
    view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(drawing_->pixels, size.x, size.y, 32, drawing_->pitch,
                                                   drawing_->format->format));
    // invalid_ is still set here, since a new view size comes only with a new output size, so the
    // next call tries again in full.
    if (!view_) return shown_;
    canvas.set_output(view_.get());
  }
  if (invalid_) canvas.invalidate();
  canvas.compose(engine, overlays);
  const auto& redrawn = canvas.redrawn();
  const SDL_Rect whole_view{0, 0, view_->w, view_->h};
  if (invalid_ || !redrawn) {
    carry(whole_view, output, place);
  } else {
    for (const SDL_Rect& area : *redrawn) {
      SDL_Rect inside{0, 0, 0, 0};
      // Clipped to the view, so that carry never reads pixels outside the part in use.
      if (SDL_IntersectRect(&area, &whole_view, &inside) != SDL_TRUE) continue;
      const SDL_Rect wrote = carry(inside, output, place);
      if (wrote.w > 0 && wrote.h > 0) shown_.push_back(wrote);
    }
  }
  if (invalid_) {
    fill_bars(output, place);
    // One rectangle for the whole output replaces the list, as the bars were written too.
    shown_.assign(1, SDL_Rect{0, 0, output.w, output.h});
  }
  invalid_ = false;
  return shown_;
}

SDL_Rect BoundedCanvas::carry(const SDL_Rect& area, SDL_Surface& output, const SDL_Rect& place) {
  if (output.format->format != view_->format->format) {
    // Not the format asked for at the start: SDL converts, the whole canvas each time.
    SDL_Rect target = place;
    // The whole canvas is written whatever the area, so place is what is returned; SDL may change
    // the target rectangle, hence the copy.
    SDL_BlitScaled(view_.get(), nullptr, &output, &target);
    return place;
  }
  if (scaled_up(place)) return scale_.scale(*view_, area, output, place);
  // One to one: the drawn canvas sits at the letterbox's corner.
  const SDL_Rect moved{area.x + place.x, area.y + place.y, area.w, area.h};
  const SDL_Rect whole{0, 0, output.w, output.h};
  SDL_Rect target{0, 0, 0, 0};
  // Without this clip, an area reaching past the output's edge would have memcpy write outside its
  // pixels.
  if (SDL_IntersectRect(&moved, &whole, &target) != SDL_TRUE) return {0, 0, 0, 0};
  const std::size_t bytes = static_cast<std::size_t>(target.w) * 4;
  for (int y = target.y; y < target.y + target.h; ++y) {
    // Steps back from output to view coordinates: with place.x at 40, output column 50 is read
    // from view column 10. Each surface advances by its own pitch.
    const auto* from = static_cast<const std::uint8_t*>(view_->pixels) +
                       static_cast<std::ptrdiff_t>(y - place.y) * view_->pitch +
                       static_cast<std::ptrdiff_t>(target.x - place.x) * 4;
    auto* to = static_cast<std::uint8_t*>(output.pixels) + static_cast<std::ptrdiff_t>(y) * output.pitch +
               static_cast<std::ptrdiff_t>(target.x) * 4;
    std::memcpy(to, from, bytes);
  }
  return target;
}

void BoundedCanvas::fill_bars(SDL_Surface& output, const SDL_Rect& place) const {
  const Uint32 color = SDL_MapRGBA(output.format, bars_.r, bars_.g, bars_.b, 255);
  const int right = place.x + place.w, bottom = place.y + place.h;
  // The side bars span only the canvas's height, so no pixel is filled twice. On an 800 x 1280
  // output with a 720 x 1280 place at x 40, each side bar is 40 wide and the top and bottom ones,
  // zero high, are skipped.
  const SDL_Rect bars[4] = {{0, 0, output.w, place.y},
                            {0, bottom, output.w, output.h - bottom},
                            {0, place.y, place.x, place.h},
                            {right, place.y, output.w - right, place.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(&output, &bar, color);
}

}  // namespace engine

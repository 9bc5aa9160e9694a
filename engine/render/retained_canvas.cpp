/*
 * Brings the output up to date by recording each frame into next_, comparing it with last_ and
 * redrawing the areas that differ. Where the output's pixels can be reached directly, the frame is
 * composed in them; otherwise it goes through the kept texture, or straight to the renderer if
 * there is none. Both ways can start a changed area from a stored copy of the frame's leading
 * calls, and still_calls_ records which calls that copy holds. After a drawn frame the two lists
 * swap roles, so last_ describes what the output shows.
 */
#include "engine/render/retained_canvas.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/render/frame_damage.h"

namespace engine {

namespace {

// The clear, the canvas and one picture: fewer are not worth a texture.
constexpr std::size_t kFewestStillCalls = 3;

// Gives the index of the first differing call, or the shorter length when one list begins with the
// other: A B C D against A B X D gives 2.
std::size_t first_change(const DrawList& before, const DrawList& after) {
  const auto& a = before.commands();
  const auto& b = after.commands();
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && same_command(a[i], b[i])) ++i;
  return i;
}

// Between two surfaces of one size and 32-bit format.
void copy_area(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& wanted) {
  const SDL_Rect whole{0, 0, to.w, to.h};
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&wanted, &whole, &area)) return;
  const std::size_t bytes = static_cast<std::size_t>(area.w) * 4;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* source = static_cast<const std::uint8_t*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch;
    auto* target = static_cast<std::uint8_t*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch;
    std::memcpy(target + static_cast<std::ptrdiff_t>(area.x) * 4, source + static_cast<std::ptrdiff_t>(area.x) * 4, bytes);
  }
}

}  // namespace

RetainedCanvas::RetainedCanvas(SDL_Renderer* renderer, Renderer& scene, OverlayPainter& overlays, SDL_Surface* output)
    : renderer_(renderer), given_output_(output), scene_(scene), overlays_(overlays) {
  // The lists are swapped after each drawn frame, so both need the same settings and the same
  // store of turned copies.
  last_.keep_turned_copies(&turned_);
  next_.keep_turned_copies(&turned_);
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr && std::string_view(info.name) == "software";
  output_keeps_pixels_ = software && SDL_RenderGetWindow(renderer_) != nullptr;
  last_.place_at_whole_pixels(software);
  next_.place_at_whole_pixels(software);
}

TexturePtr RetainedCanvas::make_target(int width, int height) const {
  // The window's own format, so blending into the kept picture rounds as
  // blending into the window would.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
    const Uint32 window_format = SDL_GetWindowPixelFormat(window);
    if (window_format != SDL_PIXELFORMAT_UNKNOWN) format = window_format;
  }
  TexturePtr texture(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture) texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  // Copies out of these textures must replace what lies beneath, not blend with it.
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

bool RetainedCanvas::make_kept(int width, int height) {
  if (kept_ && kept_width_ == width && kept_height_ == height) return true;
  kept_.reset();
  still_.reset();
  still_calls_.clear();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) return false;
  kept_ = make_target(width, height);
  if (!kept_) return false;
  kept_width_ = width;
  kept_height_ = height;
  // A new texture holds no earlier frame, so areas changed since the last one would not be enough
  // to fill it.
  invalid_ = true;
  return true;
}

// All or nothing: if five calls are held and the fourth now differs, the answer is 0, not 3,
// because the stored picture already has the fourth and fifth drawn over the first three.
std::size_t RetainedCanvas::usable_still_calls() const {
  if ((!still_ && !still_pixels_) || still_calls_.size() > next_.commands().size()) return 0;
  for (std::size_t i = 0; i < still_calls_.size(); ++i)
    if (!same_command(still_calls_[i], next_.commands()[i])) return 0;
  return still_calls_.size();
}

// Leaves the still texture as the render target, so the caller has to set its own target again. If
// the texture cannot be made, nothing is drawn and still_calls_ is unchanged.
void RetainedCanvas::keep_still_calls(std::size_t count) {
  if (!still_) still_ = make_target(kept_width_, kept_height_);
  if (!still_) return;
  SDL_SetRenderTarget(renderer_, still_.get());
  next_.play(renderer_, nullptr, 0, count);
  still_calls_.assign(next_.commands().begin(), next_.commands().begin() + static_cast<std::ptrdiff_t>(count));
}

bool RetainedCanvas::compose(const Engine& engine, OverlayLayer* overlays) {
  int width = 0, height = 0;
  if (given_output_ != nullptr) {
    width = given_output_->w;
    height = given_output_->h;
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  scene_.record(engine, next_, width, height);
  if (overlays != nullptr) overlays_.record(*overlays, next_);
  // What moves under an opaque panel is neither drawn nor a change.
  next_.drop_hidden();
  turned_.end_frame();
  turned_.set_budget(TurnedCopies::budget_for(width, height));
  if (SDL_Surface* output = output_pixels(width, height)) return compose_in_place(*output);
  const bool kept = make_kept(width, height);
  if (!invalid_ && next_.same_as(last_)) {
    ++counts_.unchanged;
    // An empty list says nothing was redrawn; nullopt would mean the whole output was.
    redrawn_.emplace();
    return false;
  }
  const auto areas = invalid_ || !kept ? std::nullopt : changed_areas(last_, next_);
  if (areas) {
    // The calls that led the last two frames unchanged: draw them once, keep them.
    const std::size_t first = first_change(last_, next_);
    // A call counts as steady if it lies before the first change both now and at the previous
    // partial redraw. With first changes at 7 and then 5, five calls are kept; with 2 and then 5,
    // only two are steady, below the minimum, and nothing is stored.
    const std::size_t steady = std::min(first, last_first_change_);
    std::size_t still = usable_still_calls();
    if (still == 0 && steady >= kFewestStillCalls) {
      keep_still_calls(steady);
      still = usable_still_calls();
    }
    last_first_change_ = first;
    SDL_SetRenderTarget(renderer_, kept_.get());
    for (const SDL_Rect& area : *areas) {
      if (still > 0) {
        // A clip still set from earlier drawing would cut the copy short.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, still_.get(), &area, &area);
      }
      next_.play(renderer_, nullptr, area, still);
      counts_.pixels += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
    }
    ++counts_.partial;
  } else {
    if (kept) SDL_SetRenderTarget(renderer_, kept_.get());
    next_.play(renderer_, nullptr);
    counts_.pixels += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    ++counts_.whole;
  }
  if (kept) show_kept(areas ? &*areas : nullptr);
  redrawn_ = areas;
  // The frame just drawn becomes the one to compare with, and the older list is recorded over next
  // time.
  std::swap(last_, next_);
  invalid_ = false;
  return true;
}

// Null sends compose through the texture path. The size must match the recorded frame, and
// copy_area counts on four bytes per pixel.
SDL_Surface* RetainedCanvas::output_pixels(int width, int height) const {
  SDL_Surface* output = given_output_;
  if (output == nullptr && output_keeps_pixels_) output = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
  if (output == nullptr || output->w != width || output->h != height || output->format->BytesPerPixel != 4) return nullptr;
  return output;
}

bool RetainedCanvas::compose_in_place(SDL_Surface& output) {
  // The output is the kept picture now: no texture in between.
  kept_.reset();
  still_.reset();
  // copy_area moves raw bytes, so the still surface is of use only at the output's exact size and
  // format.
  if (still_pixels_ && (still_pixels_->w != output.w || still_pixels_->h != output.h ||
                        still_pixels_->format->format != output.format->format)) {
    still_pixels_.reset();
    still_calls_.clear();
  }
  if (!invalid_ && next_.same_as(last_)) {
    ++counts_.unchanged;
    redrawn_.emplace();
    return false;
  }
  const std::uint64_t whole_pixels = static_cast<std::uint64_t>(output.w) * static_cast<std::uint64_t>(output.h);
  const auto areas = invalid_ ? std::nullopt : changed_areas(last_, next_);
  if (areas) {
    const std::size_t first = first_change(last_, next_);
    const std::size_t steady = std::min(first, last_first_change_);
    last_first_change_ = first;
    const std::size_t still = usable_still_calls();
    if (still == 0 && steady >= kFewestStillCalls) {
      draw_keeping_still(output, steady);
      counts_.pixels += whole_pixels;
      ++counts_.whole;
    } else {
      for (const SDL_Rect& area : *areas) {
        if (still > 0) {
          // SDL queues drawing calls, while copy_area writes to memory at once. Without the flush,
          // calls queued for an earlier area could run after this copy and land on top of it.
          SDL_RenderFlush(renderer_);
          copy_area(*still_pixels_, output, area);
        }
        next_.play(renderer_, &output, area, still);
        counts_.pixels += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
      }
      ++counts_.partial;
    }
  } else {
    next_.play(renderer_, &output);
    counts_.pixels += whole_pixels;
    ++counts_.whole;
  }
  // Carries out what is still queued, so the surface holds the finished frame when compose
  // returns.
  SDL_RenderFlush(renderer_);
  // Drawn whole to keep the still part, the output still changed only in the areas.
  redrawn_ = areas;
  std::swap(last_, next_);
  invalid_ = false;
  return true;
}

// Draws in two steps with a snapshot between them: the first calls are flushed into the output,
// copied aside, and the rest drawn on top. If the surface cannot be made, the frame still comes
// out whole and just no copy is kept.
void RetainedCanvas::draw_keeping_still(SDL_Surface& output, std::size_t count) {
  next_.play(renderer_, &output, 0, count);
  SDL_RenderFlush(renderer_);
  if (!still_pixels_)
    still_pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, output.w, output.h, 32, output.format->format));
  if (still_pixels_) {
    copy_area(output, *still_pixels_, SDL_Rect{0, 0, output.w, output.h});
    still_calls_.assign(next_.commands().begin(), next_.commands().begin() + static_cast<std::ptrdiff_t>(count));
  }
  next_.play(renderer_, &output, count);
}

void RetainedCanvas::show_kept(const std::vector<SDL_Rect>* areas) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // After a present, an accelerated renderer's back buffer may hold anything, so copying the
  // changed areas alone would leave the rest undefined.
  if (areas == nullptr || !output_keeps_pixels_) {
    SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
    return;
  }
  for (const SDL_Rect& area : *areas) SDL_RenderCopy(renderer_, kept_.get(), &area, &area);
}

}  // namespace engine

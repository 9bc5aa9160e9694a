/*
 * Turns an engine's shown objects into a list of drawing calls. Each object's world transform is
 * joined with the letterbox into one map from local units to output pixels, and its image and
 * label become solid or textured quads under that map. Drawing a frame records the list, drops
 * what is hidden and plays it at once, while recording alone leaves the playing to the caller.
 * Textures come from the picture and text caches, which are asked for the size wanted on screen
 * and told when the frame's last object is done.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad.h"

namespace engine {

namespace {

// Alpha stays as it is, so a dimmed button darkens without turning see-through: (1, 0.8, 0.6, 1)
// at 0.55 becomes (0.55, 0.44, 0.33, 1).
Color dimmed(Color c, float dim) { return {c.r * dim, c.g * dim, c.b * dim, c.a}; }

}  // namespace

// The caches read their settings from options_, as the parameter has been moved from by then.
// Members are initialised in declaration order, so options_ must stay declared above both caches.
Renderer::Renderer(SDL_Renderer* renderer, Log& log, RendererOptions options)
    : renderer_(renderer),
      options_(std::move(options)),
      pictures_(renderer, log, options_.pictures_dir, options_.picture_budget_bytes),
      texts_(renderer, log, options_.font_dirs) {}

Letterbox Renderer::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::draw(const Engine& engine, SDL_Surface* output) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  record(engine, frame_, w, h);
  frame_.drop_hidden();
  frame_.play(renderer_, output);
}

void Renderer::record(const Engine& engine, DrawList& out, int output_width, int output_height) {
  out.reset(output_width, output_height);
  const Letterbox box = Letterbox::fit(static_cast<float>(output_width), static_cast<float>(output_height));
  const SDL_Color bars = to_sdl(options_.bar_color);
  out.clear(SDL_Color{bars.r, bars.g, bars.b, 255});
  // Nothing spills into the bars, whatever the content places off the canvas.
  const SDL_Rect canvas = box.pixels();
  out.set_clip(canvas);
  const SDL_Color background = to_sdl(options_.canvas_color);
  out.fill(SDL_FRect{static_cast<float>(canvas.x), static_cast<float>(canvas.y), static_cast<float>(canvas.w),
                     static_cast<float>(canvas.h)},
           SDL_Color{background.r, background.g, background.b, 255}, SDL_BLENDMODE_NONE);
  engine.for_each_shown([&](SceneObject& object) { draw_object(out, engine, object, box); });
  // Calls added to the same list later, such as the overlays RetainedCanvas records, are not held
  // to the canvas.
  out.set_clip(std::nullopt);
  pictures_.end_frame();
  texts_.end_frame();
}

void Renderer::draw_object(DrawList& out, const Engine& engine, const SceneObject& object, const Letterbox& box) {
  const Image* image = object.image();
  const Label* label = object.label();
  const bool has_image = image != nullptr && image->enabled;
  const bool has_label = label != nullptr && label->enabled && !label->text.empty();
  if (!has_image && !has_label) return;
  const Button* button = object.button();
  const float dim = button != nullptr && button->enabled && !button->interactable() ? kDimmed : 1.0f;
  const Affine2D world = object.world_transform();
  if (has_image) draw_image(out, engine, object, world, box, dim);
  if (has_label) draw_label(out, object, world, box, dim);
}

void Renderer::draw_image(DrawList& out, const Engine& engine, const SceneObject& object, const Affine2D& world,
                          const Letterbox& box, float dim) {
  const Image& image = *object.image();
  const Vec2 size = object.size();
  LocalRect rect{-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
  // The part of the picture left showing, as fractions of its width and height
  // measured from its left and its top.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  const float fill = image.fill_amount();
  if (image.fill_method == FillMethod::horizontal) {
    rect.x1 = rect.x0 + size.x * fill;
    u1 = fill;
  } else if (image.fill_method == FillMethod::vertical) {
    // Local y points up but v counts down from the picture's top, so a vertical fill rises from
    // the bottom. With a height of 100 and a fill of 0.25, the rectangle spans -50 to -25 and
    // shows v from 0.75 to 1.
    rect.y1 = rect.y0 + size.y * fill;
    v0 = 1 - fill;
  }
  // A zero size or an empty fill ends here, before a texture is asked for.
  if (rect.x1 <= rect.x0 || rect.y1 <= rect.y0) return;
  const Affine2D to_output = output_transform(world, box);
  const SDL_Color color = to_sdl(dimmed(image.tint, dim));
  if (image.picture.empty()) {
    // No picture: a plain panel in the tint colour.
    draw_solid(out, to_output, rect, color);
    return;
  }
  // The lengths of the transformed unit axes give the drawn size whatever the rotation. The full
  // size is used, not the filled part, so a moving fill bar keeps asking for the same picture
  // size.
  const float pixel_width = size.x * std::hypot(to_output.a, to_output.b);
  const float pixel_height = size.y * std::hypot(to_output.c, to_output.d);
  // Unturned, unmirrored and whole: copied unscaled if rasterised at its drawn size.
  const bool straight = to_output.a > 0 && to_output.b == 0 && to_output.c == 0 && to_output.d < 0 && u0 == 0 &&
                        u1 == 1 && v0 == 0 && v1 == 1;
  SDL_Texture* texture = pictures_.get(image.picture, pixel_width, pixel_height,
                                       engine.content().picture_size(image.picture), straight);
  if (texture == nullptr) {
    // Loud enough to be noticed on screen; the log names the file once.
    draw_solid(out, to_output, rect, SDL_Color{255, 0, 255, 255});
    draw_cross(out, to_output, rect, SDL_Color{0, 0, 0, 255});
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const SDL_FRect source{u0 * tw, v0 * th, (u1 - u0) * tw, (v1 - v0) * th};
  draw_texture(out, texture, source, to_output, rect, color, pictures_.shape(texture));
}

void Renderer::draw_label(DrawList& out, const SceneObject& object, const Affine2D& world, const Letterbox& box,
                          float dim) {
  const Label& label = *object.label();
  const Affine2D to_output = output_transform(world, box);
  const float across = std::hypot(to_output.a, to_output.b);  // output pixels per local unit
  const float up = std::hypot(to_output.c, to_output.d);
  // Both scales are divided by below, so an object squashed flat is left out.
  if (across < 1e-6f || up < 1e-6f) return;
  int pixels = std::min(static_cast<int>(std::lround(label.font_size * up)), kMaxFontPixels);
  if (pixels < 1) return;
  const Vec2 size = object.size();
  // At least 1, because a wrap of 0 would mean no wrapping at all.
  const int box_width = std::max(1, static_cast<int>(std::lround(size.x * across)));
  // A fitted label never wraps (0: breaks only at newlines); a plain one wraps at its box.
  int wrap = box_width;
  if (label.fit) {
    pixels = texts_.fitted_size(label.text, label.bold, pixels, box_width,
                                std::max(1, static_cast<int>(std::lround(size.y * up))));
    wrap = 0;
  }
  const TextCache::Text text = texts_.get(label.text, label.bold, pixels, wrap, label.align);
  if (text.texture == nullptr) return;
  // Rendered at its on-screen size: place it back in local units.
  const float w = static_cast<float>(text.width) / across, h = static_cast<float>(text.height) / up;
  // Centred unless aligned to a side: in a box 200 wide, text 60 wide spans -30 to 30, or -100 to
  // -40 at the left and 40 to 100 at the right.
  float x0 = -w / 2;
  if (label.align == TextAlign::left) x0 = -size.x / 2;
  if (label.align == TextAlign::right) x0 = size.x / 2 - w;
  const LocalRect rect{x0, -h / 2, x0 + w, h / 2};
  const SDL_FRect source{0, 0, static_cast<float>(text.width), static_cast<float>(text.height)};
  draw_texture(out, text.texture, source, to_output, rect, to_sdl(dimmed(label.color, dim)));
}

}  // namespace engine

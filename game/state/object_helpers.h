#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

// Small null-safe edits of scene objects: content may lack an object, and a
// missing one must never crash the game.
namespace game::scene {

inline bool visible(const engine::ObjectHandle& h) { return h && h->shown(); }
inline void set_active(engine::SceneObject* o, bool active) {
  if (o != nullptr) o->set_active(active);
}
inline void set_active(const engine::ObjectHandle& h, bool active) { set_active(h.get(), active); }
// A plain loop: the texts compared every frame are a few characters long,
// shorter than the call a library comparison makes.
inline bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}
// Labels are set every frame, nearly always to the text they already show:
// an equal text is left alone instead of copied.
inline void set_text(engine::SceneObject* o, std::string_view text) {
  if (o == nullptr || o->label() == nullptr) return;
  std::string& shown = o->label()->text;
  if (!same_text(shown, text)) shown.assign(text);
}
inline void set_text(const engine::ObjectHandle& h, std::string_view text) { set_text(h.get(), text); }
// The number in plain digits, as std::to_string writes it, with no text made.
inline void set_number(engine::SceneObject* o, int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  set_text(o, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
inline void set_number(const engine::ObjectHandle& h, int number) { set_number(h.get(), number); }
// Bars are set every frame, mostly to the fill they show: an equal value
// (always within 0..1, never NaN) is what setting it would leave anyway.
inline void set_fill(engine::SceneObject* o, float value) {
  if (o == nullptr || o->image() == nullptr) return;
  if (engine::Image& image = *o->image(); image.fill_amount() != value) image.set_fill_amount(value);
}
inline void set_fill(const engine::ObjectHandle& h, float value) { set_fill(h.get(), value); }
inline void set_animation(engine::SceneObject* o, bool on) {
  if (o != nullptr && o->animator() != nullptr) o->animator()->enabled = on;
}
inline void set_animation_speed(engine::SceneObject* o, float speed) {
  if (o != nullptr && o->animator() != nullptr) o->animator()->speed = speed;
}
// Switches the interactivity of a set of buttons, in the order given.
inline void set_interactable(std::initializer_list<const engine::ObjectHandle*> buttons, bool interactable) {
  for (const auto* h : buttons)
    if (*h && (*h)->button() != nullptr) (*h)->button()->set_interactable(interactable);
}
inline engine::SceneObject* child(engine::SceneObject* o, std::size_t index) {
  return o != nullptr ? o->child(index) : nullptr;
}
// Shows picture `index` of a list on an image; `natural` sizes the image to the picture.
inline void show_picture(engine::Engine& engine, engine::SceneObject* image, const std::vector<std::string>& list, int index,
                         bool natural) {
  if (image == nullptr || image->image() == nullptr || index < 0 || index >= static_cast<int>(list.size())) return;
  image->image()->picture = list[static_cast<std::size_t>(index)];
  if (natural)
    if (auto size = engine.content().picture_size(image->image()->picture)) image->set_size(*size);
}
inline void show_picture(engine::Engine& engine, engine::SceneObject* image, const std::string& picture) {
  if (image == nullptr || image->image() == nullptr || picture.empty()) return;
  image->image()->picture = picture;
  if (auto size = engine.content().picture_size(picture)) image->set_size(*size);
}

}  // namespace game::scene

/*
 * Lets a keyboard or gamepad work a touch interface by turning keys into touches and a moving
 * focus. Key names are first mapped to control keys; key_down then either moves the focus among
 * the buttons a touch could reach or starts a touch through the router, and key_up ends that
 * touch. Reachability is worked out afresh from the scene on each request, so the focus does not
 * act on a button that has since been covered or hidden. One held key is remembered between the
 * two calls, and only its release ends the touch.
 */
#include "engine/core/key_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/engine.h"

namespace engine {

namespace {

constexpr float kHalfWidth = 360, kHalfHeight = 640;  // the canvas about its centre
constexpr float kRowTolerance = 24;  // centres this close in height read as one row

struct Named {
  std::string_view name;
  ControlKey key;
};
constexpr Named kKeys[] = {{"Space", ControlKey::touch},   {"Enter", ControlKey::press}, {"Escape", ControlKey::back},
                           {"Tab", ControlKey::next},      {"ShiftTab", ControlKey::previous},
                           {"Up", ControlKey::up},         {"Down", ControlKey::down},   {"Left", ControlKey::left},
                           {"Right", ControlKey::right}};
// The pad has no separate touch button, so A does both jobs: confirm presses the focused button,
// or touches nowhere when there is none.
constexpr Named kGamepadButtons[] = {{"A", ControlKey::confirm},      {"B", ControlKey::back},
                                     {"DPadUp", ControlKey::up},      {"DPadDown", ControlKey::down},
                                     {"DPadLeft", ControlKey::left},  {"DPadRight", ControlKey::right}};

// Names match exactly, case included: "Enter" is found, "enter" gives nothing.
template <std::size_t N>
std::optional<ControlKey> find(const Named (&table)[N], std::string_view name) {
  for (const auto& n : table)
    if (n.name == name) return n.key;
  return std::nullopt;
}

Vec2 centre_of(const SceneObject& object) { return object.world_transform().apply({0, 0}); }

// An object counts as holding itself.
bool holds(const SceneObject& ancestor, const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// A tap at the button's centre would reach it: the same test a touch meets.
bool reachable(const Engine& engine, const TouchLayer* layer, const SceneObject& object) {
  const Button* button = object.button();
  if (button == nullptr || !button->enabled || !button->interactable()) return false;
  const Vec2 c = centre_of(object);
  // A centre exactly on the canvas edge still counts as inside.
  if (std::fabs(c.x) > kHalfWidth || std::fabs(c.y) > kHalfHeight) return false;
  if (layer != nullptr && !layer->covering(c).empty()) return false;
  const SceneObject* hit = engine.hit_test(c);
  // The hit may be a child of the button, such as an image drawn on it; anything else on top makes
  // the button unreachable.
  return hit != nullptr && holds(object, *hit);
}

// Centres at heights 100 and 80 are one row, so x decides; at 100 and 70 the higher comes first.
bool reading_order(const SceneObject* a, const SceneObject* b) {
  const Vec2 pa = centre_of(*a), pb = centre_of(*b);
  if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;  // y is up: the top row first
  return pa.x < pb.x;
}

}  // namespace

std::optional<ControlKey> key_named(std::string_view name) { return find(kKeys, name); }
std::optional<ControlKey> gamepad_button_named(std::string_view name) { return find(kGamepadButtons, name); }

std::vector<SceneObject*> KeyControls::reachable_buttons(const Engine& engine, const TouchLayer* layer) {
  std::vector<SceneObject*> buttons;
  engine.for_each_shown([&](SceneObject& o) {
    if (reachable(engine, layer, o)) buttons.push_back(&o);
  });
  std::stable_sort(buttons.begin(), buttons.end(), reading_order);
  return buttons;
}

// Only reads the stored focus. A button covered for a while has the focus again once uncovered,
// unless the focus was moved or reset meanwhile.
SceneObject* KeyControls::focused(const Engine& engine, const TouchLayer* layer) const {
  SceneObject* object = focus_.get();
  return object != nullptr && object->shown() && reachable(engine, layer, *object) ? object : nullptr;
}

void KeyControls::move_focus(ControlKey key, const Engine& engine, const TouchLayer* layer) {
  const auto buttons = reachable_buttons(engine, layer);
  if (buttons.empty()) {
    focus_.reset();
    return;
  }
  SceneObject* current = focused(engine, layer);
  const auto at = std::find(buttons.begin(), buttons.end(), current);
  if (current == nullptr || at == buttons.end()) {
    // The first key only shows where the focus is.
    focus_ = (key == ControlKey::previous ? buttons.back() : buttons.front())->handle();
    return;
  }
  // Both directions wrap round. With three buttons, next from index 2 gives 3 % 3 = 0, and
  // previous from 0 gives (0 + 3 - 1) % 3 = 2; adding the size first keeps the unsigned index from
  // going below zero.
  const auto index = static_cast<std::size_t>(at - buttons.begin());
  if (key == ControlKey::next) {
    focus_ = buttons[(index + 1) % buttons.size()]->handle();
    return;
  }
  if (key == ControlKey::previous) {
    focus_ = buttons[(index + buttons.size() - 1) % buttons.size()]->handle();
    return;
  }
  // An arrow: the nearest button that way, straying sideways counting double;
  // one within 45 degrees of the arrow beats any further aside, and a button
  // of the same row or column is never "that way".
  const Vec2 from = centre_of(*current);
  const Vec2 way = key == ControlKey::up ? Vec2{0, 1} : key == ControlKey::down ? Vec2{0, -1}
                   : key == ControlKey::left ? Vec2{-1, 0} : Vec2{1, 0};
  SceneObject* best = nullptr;
  bool best_in_cone = false;
  float best_score = std::numeric_limits<float>::max();
  for (SceneObject* b : buttons) {
    if (b == current) continue;
    const Vec2 c = centre_of(*b);
    const float dx = c.x - from.x, dy = c.y - from.y;
    // The distance in the arrow's direction and the distance across it. For up, along is dy and
    // aside is the size of dx.
    const float along = dx * way.x + dy * way.y;
    const float aside = std::fabs(dx * way.y - dy * way.x);
    if (along <= kRowTolerance) continue;
    const bool in_cone = aside <= along;
    // Pressing right, a button at offset (120, 0) scores 120 and beats one at (60, 40), which
    // scores 140.
    const float score = along + 2 * aside;
    // The first button inside the cone replaces any outside it, whatever the scores; after that
    // only a strictly lower score wins, so a tie stays with the earlier in reading order.
    if ((in_cone && !best_in_cone) || (in_cone == best_in_cone && score < best_score))
      best = b, best_score = score, best_in_cone = in_cone;
  }
  // With no button that way the focus stays put; arrows do not wrap.
  if (best != nullptr) focus_ = best->handle();
}

void KeyControls::begin_press(Engine& engine, TouchRouter& router, TouchLayer* layer) {
  SceneObject* target = focused(engine, layer);
  if (target == nullptr) return;
  // Kept for the release, which then lands on the same point even if the button moves or the focus
  // changes meanwhile.
  pressed_at_ = centre_of(*target);
  router.press(pressed_at_, layer, engine.input());
  held_ = Held::press;
}

void KeyControls::key_down(ControlKey key, Engine& engine, TouchRouter& router, TouchLayer* layer) {
  switch (key) {
    case ControlKey::touch:
    case ControlKey::press:
    case ControlKey::confirm:
      // This also swallows the repeats of a key held down.
      if (held_ != Held::none || router.touching()) return;  // one touch at a time, as with fingers
      held_key_ = key;
      // Press without a focused button starts nothing and leaves held_ at none, so its release is
      // ignored too.
      if (key == ControlKey::press || (key == ControlKey::confirm && focused(engine, layer) != nullptr)) {
        begin_press(engine, router, layer);
      } else if (key != ControlKey::press) {
        router.press_nowhere(engine.input());
        held_ = Held::touch;
      }
      return;
    case ControlKey::back: return;  // on release, as the back key is
    default: move_focus(key, engine, layer); return;
  }
}

void KeyControls::key_up(ControlKey key, Engine& engine, TouchRouter& router, TouchLayer* layer) {
  if (key == ControlKey::back) {
    router.back(layer, engine.input());
    return;
  }
  // Another key let go during the touch does not end it.
  if (held_ == Held::none || key != held_key_) return;
  const Held held = std::exchange(held_, Held::none);
  if (held == Held::press) router.release(pressed_at_, layer, engine.input());
  else router.release(std::nullopt, layer, engine.input());
}

}  // namespace engine

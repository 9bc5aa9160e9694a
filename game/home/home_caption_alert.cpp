/*
 * Shows a short message in the store: it plays a sound, copies the caption template under the
 * store's second child, sets text and colour, and removes the copy after three seconds.
 */
#include "game/home/home_caption_alert.h"

#include "engine/core/engine.h"
#include "game/audio/sound_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/template_names.h"

namespace game {

void CaptionAlerts::show(const std::string& caption) {
  engine::Engine& engine = owner_.engine();
  if (SoundManager* sound = sound_player(engine)) sound->OnNoInternet();
  engine::SceneObject* copy = engine.instantiate(templates::ScoreCaptionImage, scene::child(store_.get(), 1));
  if (copy == nullptr) return;
  copy->set_local_scale({1, 1, 1});
  copy->set_local_position({0, 140, 0});
  if (engine::SceneObject* text = copy->child(0); text != nullptr && text->label() != nullptr) {
    text->label()->color = color_;
    text->label()->text = caption;
  }
  // Each call times its own copy, so captions shown quickly one after another overlap.
  engine.destroy_after(copy->handle(), 3.0);
}

}  // namespace game

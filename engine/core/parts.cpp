/*
 * Carries out the changes to buttons, animators and audio outputs that take more than setting one
 * field. A button switched off is reported to the engine through its owner, an animator raises its
 * revision, and an audio output records what was asked and passes it on only if it has a device.
 */
#include "engine/core/parts.h"

#include <algorithm>

#include "engine/core/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine {

void Button::change_interactable(bool value) {
  interactable_ = value;
  // The flag is already off when the engine hears of it.
  if (!value) owner_.engine().on_button_disabled(owner_);
}

void Button::click() {
  // Handlers may add handlers or destroy this very button: run a copy.
  const auto handlers = handlers_;
  for (const auto& handler : handlers) handler.run();
}

void Animator::set_controller(std::string name, std::shared_ptr<const AnimationController> controller) {
  controller_name_ = std::move(name);
  controller_ = std::move(controller);
  clip_.clear();
  time_ = 0;
  ++revision_;
}

void Animator::clear_controller() {
  controller_name_.clear();
  controller_.reset();
  clip_.clear();
  time_ = 0;
  ++revision_;
}

void Animator::play(std::string clip) {
  clip_ = std::move(clip);
  // Playing the clip already set restarts it too.
  time_ = 0;
  ++revision_;
}

void AudioOutput::set_volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  if (device != nullptr && playing_) device->set_volume(channel_id, volume_);
}

void AudioOutput::play() {
  playing_ = true;
  ++starts_;
  started_clip_ = clip;
  started_frame_ = engine != nullptr ? engine->frame_count() : 0;
  if (device != nullptr) device->play(channel_id, clip, volume_, loop);
}

double AudioOutput::played_seconds() const {
  if (!playing_ || engine == nullptr) return 0;
  // Counted in engine frames since play(), not asked of the device, so a silent output reports it
  // too.
  return static_cast<double>(engine->frame_count() - started_frame_) * Engine::kFrameSeconds;
}

void AudioOutput::stop() {
  if (playing_ && device != nullptr) device->stop(channel_id);
  playing_ = false;
}

}  // namespace engine

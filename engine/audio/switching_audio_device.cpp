/*
 * Hands out its own output ids and maps each to an id of the current backend, so callers keep
 * theirs across switch_to(). Calls that change an output record the new state in outputs_ as well
 * as forwarding it, and that record is what switch_to() works from.
 */
#include "engine/audio/switching_audio_device.h"

namespace engine {

SwitchingAudioDevice::SwitchingAudioDevice(std::unique_ptr<AudioDevice> first) : backend_(std::move(first)) {}

SwitchingAudioDevice::Output* SwitchingAudioDevice::find(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= outputs_.size() || !outputs_[static_cast<std::size_t>(id)].open)
    return nullptr;
  return &outputs_[static_cast<std::size_t>(id)];
}

void SwitchingAudioDevice::switch_to(std::unique_ptr<AudioDevice> next) {
  for (Output& o : outputs_) {
    if (!o.open) continue;
    backend_->close_output(o.backend_id);
    // The new backend may number its outputs differently, so the stored id is replaced before
    // play() uses it.
    o.backend_id = next->open_output();
    if (o.playing && o.loop) next->play(o.backend_id, o.clip, o.volume, true);
    else o.playing = false;
  }
  backend_ = std::move(next);
}

// Slots are only added: a closed id is not given out again.
int SwitchingAudioDevice::open_output() {
  Output output;
  output.open = true;
  output.backend_id = backend_->open_output();
  outputs_.push_back(std::move(output));
  return static_cast<int>(outputs_.size() - 1);
}

void SwitchingAudioDevice::close_output(int id) {
  if (Output* o = find(id)) {
    backend_->close_output(o->backend_id);
    *o = Output{};
  }
}

void SwitchingAudioDevice::play(int id, const std::string& clip, float volume, bool loop) {
  if (Output* o = find(id)) {
    o->clip = clip;
    o->volume = volume;
    o->loop = loop;
    // Stays true after a clip runs out by itself, so switch_to() also looks at loop before it
    // plays the clip again.
    o->playing = true;
    backend_->play(o->backend_id, clip, volume, loop);
  }
}

void SwitchingAudioDevice::stop(int id) {
  if (Output* o = find(id)) {
    o->playing = false;
    backend_->stop(o->backend_id);
  }
}

void SwitchingAudioDevice::set_volume(int id, float volume) {
  if (Output* o = find(id)) {
    o->volume = volume;
    backend_->set_volume(o->backend_id, volume);
  }
}

}  // namespace engine

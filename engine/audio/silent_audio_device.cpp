/*
 * Keeps a simulated clock for each output in place of sound. play() records the clip and its
 * length and rewinds, advance() moves the positions on and ends clips that run out, and stop()
 * ends one early. Ids are indexes into outputs_, and find() turns an unknown or closed id into
 * null, which the methods that change an output take as nothing to do.
 */
#include "engine/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The lowest closed slot is used again, reset so that no clip or play count carries over; an id
// can therefore name a new output after close_output().
int SilentAudioDevice::open_output() {
  for (std::size_t i = 0; i < outputs_.size(); ++i)
    if (!outputs_[i].open) {
      outputs_[i] = Output{};
      outputs_[i].open = true;
      return static_cast<int>(i);
    }
  outputs_.push_back(Output{});
  outputs_.back().open = true;
  return static_cast<int>(outputs_.size() - 1);
}

SilentAudioDevice::Output* SilentAudioDevice::find(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= outputs_.size() || !outputs_[id].open) return nullptr;
  return &outputs_[id];
}

const SilentAudioDevice::Output& SilentAudioDevice::output(int id) const {
  static const Output closed;
  if (id < 0 || static_cast<std::size_t>(id) >= outputs_.size()) return closed;
  // The reference holds only until open_output() adds a slot, which may move the vector.
  return outputs_[id];
}

void SilentAudioDevice::close_output(int id) {
  if (Output* o = find(id)) *o = Output{};
}

void SilentAudioDevice::play(int id, const std::string& clip, float volume, bool loop) {
  Output* o = find(id);
  if (o == nullptr) return;
  o->clip = clip;
  o->volume = std::clamp(volume, 0.0f, 1.0f);
  o->loop = loop;
  o->position = 0;
  // An empty name has length 0 without a lookup, so the next advance() ends it.
  o->length = clip.empty() ? 0.0 : lengths_.seconds(clip);
  o->playing = true;
  ++o->plays;
}

void SilentAudioDevice::stop(int id) {
  if (Output* o = find(id)) {
    o->playing = false;
    o->position = 0;
  }
}

void SilentAudioDevice::set_volume(int id, float volume) {
  if (Output* o = find(id)) o->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioDevice::advance(double seconds) {
  for (Output& o : outputs_) {
    if (!o.open || !o.playing) continue;
    o.position += seconds;
    if (o.position < o.length) continue;
    if (o.loop && o.length > 0) {
      // Keeps the overshoot so that loops stay in time: 2.25 s into a 2 s clip becomes 0.25.
      o.position = std::fmod(o.position, o.length);
    } else {
      // A sound that has no length (missing file) ends at once, looping or not.
      o.playing = false;
      o.position = o.length;
    }
  }
}

std::size_t SilentAudioDevice::playing_count() const {
  return static_cast<std::size_t>(std::count_if(outputs_.begin(), outputs_.end(), [](const Output& o) { return o.open && o.playing; }));
}

}  // namespace engine

/*
 * Chooses the audio backend, silencing ALSA's messages before the mixer tries to open a device; a
 * failed mixer becomes a warning and the silent device, so the caller gets a device either way.
 */
#include "engine/audio/open_audio_device.h"

#include <string>
#include <utility>

#include "engine/audio/alsa_messages.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"

namespace engine {

std::unique_ptr<AudioDevice> open_audio_device(Log& log, const std::filesystem::path& sounds_dir, bool want_sound) {
  if (want_sound) {
    silence_alsa_library_messages();
    Result<std::unique_ptr<MixerAudioDevice>> mixer = MixerAudioDevice::open(log, sounds_dir);
    if (mixer) return std::move(*mixer);
    log.warn("no sound (" + mixer.error() + "); playing silently");
  }
  return std::make_unique<SilentAudioDevice>(log, sounds_dir);
}

}  // namespace engine

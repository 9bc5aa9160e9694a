#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/audio_device.h"
#include "engine/core/log.h"

namespace engine {

// The mixer when sound is wanted and a device opens, otherwise the silent
// device (logging why), so the game runs the same with or without a sound card.
std::unique_ptr<AudioDevice> open_audio_device(Log& log, const std::filesystem::path& sounds_dir, bool want_sound);

}  // namespace engine

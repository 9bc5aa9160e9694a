#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace engine {

// What a WAV file's header says about its sound, read without decoding it.
struct WavInfo {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  double seconds = 0;
};

// The header of a RIFF WAVE file, or what is wrong and where
// ("sounds/x.wav: no data chunk").
Result<WavInfo> read_wav_info(const std::filesystem::path& file);

}  // namespace engine

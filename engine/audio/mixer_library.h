#pragma once

#include <string>

#include <SDL_mixer.h>

#include "engine/core/result.h"

namespace engine {

// SDL2_mixer, loaded the first time the sound system opens rather than with
// the program: it brings some fifty libraries of decoders with it, and
// loading those cost about a tenth of the start-up before the first frame.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) open_audio = nullptr;
  decltype(&Mix_CloseAudio) close_audio = nullptr;
  decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&Mix_LoadWAV_RW) load_wav = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  decltype(&Mix_PlayChannelTimed) play_channel = nullptr;
  decltype(&Mix_HaltChannel) halt_channel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_Playing) playing = nullptr;

  static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

  // The library, loaded once and kept, or why it is missing or which function
  // it lacks.
  static Result<const MixerLibrary*> get();
};

}  // namespace engine

// The browser loads no libraries at run time: the mixer is linked in and its
// functions are taken straight from it.
#include "engine/audio/mixer_library.h"

namespace engine {

Result<const MixerLibrary*> MixerLibrary::get() {
  static const MixerLibrary linked{&Mix_OpenAudio,         &Mix_CloseAudio,     &Mix_AllocateChannels,
                                   &Mix_LoadWAV_RW,        &Mix_FreeChunk,      &Mix_PlayChannelTimed,
                                   &Mix_HaltChannel,       &Mix_Volume,         &Mix_Playing};
  return &linked;
}

}  // namespace engine

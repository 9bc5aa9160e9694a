#include "engine/audio/alsa_messages.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// The browser plays through Web Audio: no ALSA to quieten, and no dlopen to ask.
void silence_alsa_library_messages() {}

#else

namespace {
// The form of ALSA's error handler (snd_lib_error_handler_t); no ALSA header needed.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
void say_nothing(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void silence_alsa_library_messages() {
  // The same library SDL opens later: one handler for both. Left loaded, as SDL keeps it too.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using SetHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&say_nothing);
}

#endif

}  // namespace engine

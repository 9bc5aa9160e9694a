#pragma once

namespace engine {

// ALSA's library prints its own lines on standard error when it finds no
// sound card (SDL tries it while opening the sound); the game says what the
// player must know itself, in one line. Routes ALSA's lines to nowhere, if
// the library is on the system at all. Safe to call more than once.
void silence_alsa_library_messages();

}  // namespace engine

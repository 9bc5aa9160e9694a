#pragma once

#include <cstdint>

namespace engine {
class PreferenceStore;
}

namespace harness {

// A fingerprint of everything a store holds: keys, kinds and values (floats
// by bit pattern). Two stores with equal digests hold the same saved game.
std::uint64_t store_digest(const engine::PreferenceStore& store);

}  // namespace harness

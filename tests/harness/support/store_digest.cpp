#include "tests/harness/support/store_digest.h"

#include <bit>
#include <string_view>
#include <variant>

#include "engine/prefs/preference_store.h"

namespace harness {

namespace {

// FNV-1a, 64 bits: quick, and collisions are far too rare to hide a wrong state.
class Fnv final {
 public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ ^= c;
      hash_ *= 0x100000001b3ull;
    }
    add_separator();
  }
  void add(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash_ ^= (word >> shift) & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  // Keeps "ab"+"c" apart from "a"+"bc".
  void add_separator() {
    hash_ ^= 0xffu;
    hash_ *= 0x100000001b3ull;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t store_digest(const engine::PreferenceStore& store) {
  Fnv fnv;
  for (const auto& entry : store.entries()) {  // in key order, so equal stores hash equally
    fnv.add(entry.key);
    fnv.add(static_cast<std::uint32_t>(entry.value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&entry.value)) fnv.add(static_cast<std::uint32_t>(*i));
    else if (const auto* f = std::get_if<float>(&entry.value)) fnv.add(std::bit_cast<std::uint32_t>(*f));
    else fnv.add(std::get<std::string>(entry.value));
  }
  return fnv.value();
}

}  // namespace harness

#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seeded whole-number generator; tests and replays fix the seed.
class Random final {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
  void reseed(std::uint32_t seed) { generator_.seed(seed); }
  // Uniform over min..max, both included.
  int range(int min, int max) {
    if (max < min) return min;
    return std::uniform_int_distribution<int>(min, max)(generator_);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace engine

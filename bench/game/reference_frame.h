#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace bench {

// The yardstick every gym frame figure is a ratio to: the typed reads and
// writes one levelling gym frame makes (all four station controllers, the
// touch held on the bike), in the same order, on a plain
// std::unordered_map<std::string, ...> with the keys prepared as strings.
// Writes of floats change the value (the fill and the money grow); other
// writes store what the key holds, as the frame's seeding writes do.
class ReferenceFrame final {
 public:
  ReferenceFrame();
  // One frame's reads and writes; returns a sum of what was read, so the
  // work cannot be optimised away.
  double run();
  std::size_t operations() const { return ops_.size(); }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  enum class Op { read, write };
  enum class Kind { int_, float_, text };
  struct Step {
    Op op;
    Kind kind;
    std::string key;
  };
  std::vector<Step> ops_;
  std::unordered_map<std::string, Value> map_;
};

}  // namespace bench

#pragma once

#include <stdexcept>

namespace engine {

// Drawing cannot start at all (no font, no renderer): the message says what to fix.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

// A headless script: parsed whole, as before a run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = engine::parse_script(text);
  if (!parsed && parsed.error().line < 0) __builtin_trap();  // every refusal points at a line
  return 0;
}

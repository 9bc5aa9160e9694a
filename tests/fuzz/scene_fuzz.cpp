// A scene file, loaded with the real templates and pictures and the real animations' names.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/real_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ContentTexts texts;
  texts.animations = {fuzz::real_content().animation_names};
  texts.templates = fuzz::real_content().texts.templates;
  texts.scenes = {{"scenes/fuzz.json", fuzz::as_text(data, size)}};
  fuzz::load_content(texts);
  return 0;
}

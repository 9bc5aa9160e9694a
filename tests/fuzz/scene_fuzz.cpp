// A scene file, loaded with the real templates, animations and pictures.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/real_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ContentTexts texts = fuzz::real_content().texts;
  texts.scenes = {{"scenes/fuzz.json", fuzz::as_text(data, size)}};
  fuzz::load_content(texts);
  return 0;
}

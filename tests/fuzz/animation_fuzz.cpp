// An animations file, loaded with the real pictures.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/real_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ContentTexts texts;
  texts.animations = {{"animations/fuzz.json", fuzz::as_text(data, size)}};
  fuzz::load_content(texts);
  return 0;
}

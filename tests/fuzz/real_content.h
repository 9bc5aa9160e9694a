#pragma once

#include <string>

#include "engine/core/behaviour_type.h"
#include "engine/data/content_texts.h"
#include "engine/data/picture_catalog.h"

namespace fuzz {

// The shipped content, read once per process: the targets swap one of its
// files for the fuzzer's input and load the rest as the game would.
struct RealContent {
  engine::ContentTexts texts;
  // The real controllers' names with no clips: what templates and scenes
  // need of the animations, at a fraction of the parsing per input.
  engine::ContentFile animation_names;
  engine::PictureCatalog pictures;
  engine::BehaviourRegistry registry;
};
const RealContent& real_content();

// Loads `texts` with the real pictures and the game's behaviours; a content
// error is an expected answer, anything else escapes to the fuzzer as a crash.
void load_content(const engine::ContentTexts& texts);

std::string as_text(const uint8_t* data, size_t size);

}  // namespace fuzz

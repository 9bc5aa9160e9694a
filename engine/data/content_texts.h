#pragma once

#include <string>
#include <vector>

namespace engine {

// One content file, read: the name its errors carry and its JSON text.
struct ContentFile {
  std::string name;
  std::string text;
};

// The JSON files of an assets folder, read but not yet parsed, so content can
// also be loaded from memory (tests, fuzzers) by the same code.
struct ContentTexts {
  std::vector<ContentFile> animations;
  std::vector<ContentFile> templates;
  std::vector<ContentFile> scenes;  // by scene index
};

}  // namespace engine

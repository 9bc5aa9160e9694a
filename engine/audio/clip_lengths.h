#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

// Clip lengths in seconds (assets/sounds/NAME.wav), read from the file headers
// once per clip. A missing or broken file is logged once and counts as 0 s.
class ClipLengths final {
 public:
  ClipLengths(Log& log, std::filesystem::path directory) : log_(log), directory_(std::move(directory)) {}
  double seconds(const std::string& clip);
  std::filesystem::path file(const std::string& clip) const { return directory_ / (clip + ".wav"); }

 private:
  Log& log_;
  std::filesystem::path directory_;
  std::unordered_map<std::string, double> known_;
};

}  // namespace engine

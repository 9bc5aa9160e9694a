#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/result.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool verbose = false;  // the log's every line on standard error too
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> assets_dir;
  std::uint32_t seed = 1;
  bool dump_prefs = false;
  std::optional<std::filesystem::path> export_file;
  std::optional<std::filesystem::path> import_file;
  bool quit_after_first_frame = false;
  // --renderer: "software" or "gpu" forces that drawing path; empty: the
  // window picks (the GPU when the machine has one), screenshots software.
  std::string renderer;
};

// The options, or what is wrong with a bad command line.
engine::Result<CommandLine> parse_command_line(int argc, char** argv);
const char* usage_text();
// "gymtap 0.1": the program and the release it is.
std::string version_text();

}  // namespace app

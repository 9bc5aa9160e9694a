#pragma once

#include "app/command_line.h"
#include "engine/core/content.h"
#include "engine/config/settings.h"
#include "engine/core/log.h"

namespace app {

struct LaunchContext {
  const CommandLine& options;
  engine::Log& log;
  const engine::Content& content;
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir;
  engine::Settings settings;
};

int run_headless(const LaunchContext& launch);
int run_window(const LaunchContext& launch);

}  // namespace app

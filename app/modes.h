#pragma once

#include "app/command_line.h"
#include "app/content_loading.h"
#include "engine/core/content.h"
#include "engine/config/settings.h"
#include "engine/core/log.h"
#include "engine/window/first_frame_pictures.h"

namespace app {

struct LaunchContext {
  const CommandLine& options;
  engine::Log& log;
  const engine::Content& content;
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir;
  engine::Settings settings;
};

// Everything a front end starts the game from but the content, which loads
// meanwhile (the window opens in that time) until context() waits for it.
struct LaunchPlan {
  const CommandLine& options;
  engine::Log& log;
  ContentLoading& content;
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir;
  engine::Settings settings;
  engine::FirstFramePictures* first_pictures = nullptr;  // rasterising ahead, if any

  // Waits for the content; throws ContentLoadError for bad content.
  LaunchContext context() const { return {options, log, content.get(), data_dir, assets_dir, settings}; }
};

int run_headless(const LaunchContext& launch);
// --export FILE and --import FILE: the saved game to and from a file; no content is loaded.
int run_export(const std::filesystem::path& data_dir, const std::filesystem::path& file);
int run_import(const std::filesystem::path& data_dir, const std::filesystem::path& file, engine::Log& log);
int run_window(const LaunchPlan& plan);

}  // namespace app

// The data folder's settings file over the shipped one.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/config/settings.h"
#include "engine/core/log.h"

namespace {

std::string shipped_settings() {
  std::ifstream in(GYMTAP_FUZZ_ASSETS "/settings.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string builtin = shipped_settings();
  engine::Log log;
  log.set_stderr_level(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::error) + 1));
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::SettingsLoad load = engine::load_settings_texts("settings.json", builtin, "override.json", text, log);
  // The shipped file is good, so whatever the override holds, the game has settings.
  if (!load.settings) __builtin_trap();
  return 0;
}

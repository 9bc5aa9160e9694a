#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/ad_network_mode.h"

namespace engine {

class Log;

struct AdSettings {
  std::string rewarded_unit_id;
  std::string banner_unit_id;
  std::string interstitial_unit_id;
  std::string rewarded_test_device;  // 32 hexadecimal digits
  std::string banner_test_device;    // 8-4-4-4-12 hexadecimal form
  double latency_seconds = 0.5;      // game time from a request to its answer
  double video_seconds = 5.0;        // countdown before a video may be closed with its reward
  double interstitial_close_seconds = 1.0;  // before an interstitial may be closed
  AdNetworkMode network_mode = AdNetworkMode::fill;
  bool auto_viewer = false;  // the simulated viewer closes full-screen adverts itself
};

// A leaderboard or an achievement: the name the game uses, the title shown on
// the services' own screens, and the platform's identifier behind the name.
struct ServiceEntry {
  std::string name;
  std::string title;
  std::string platform_id;
};

struct ServicesSettings {
  double sign_in_seconds = 0.5;
  std::vector<ServiceEntry> leaderboards;
  std::vector<ServiceEntry> achievements;
};

struct Settings {
  std::string privacy_policy_url;
  AdSettings ads;
  ServicesSettings services;
};

struct SettingsLoad {
  std::optional<Settings> settings;  // empty only when the built-in file is unusable
  std::vector<std::string> errors;   // "file: json.path: reason", also written to the log
  bool used_override = false;
};

inline constexpr const char* kSettingsFileName = "settings.json";

// Reads the built-in settings, then the override file (normally settings.json in
// the data folder) over them key by key: objects merge, other values replace.
// A missing override is normal. An override with any error is ignored as a
// whole, so the game runs on the built-in settings.
SettingsLoad load_settings(const std::filesystem::path& builtin_file,
                           const std::filesystem::path& override_file, Log& log);
// The same from texts already read; `override_text` is empty when there is no override.
SettingsLoad load_settings_texts(const std::string& builtin_name, const std::string& builtin_text,
                                 const std::string& override_name, const std::optional<std::string>& override_text,
                                 Log& log);

}  // namespace engine

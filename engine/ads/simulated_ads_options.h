#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ads/ad_size.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/config/ad_network_mode.h"

namespace engine {

struct AdSettings;

struct SimulatedAdsOptions {
  double latency_seconds = 0.5;             // game time from a request to the network's answer
  double video_seconds = 5.0;               // countdown before a video may be closed with its reward
  double interstitial_close_seconds = 1.0;  // before an interstitial shows its close button
  AdNetworkMode network_mode = AdNetworkMode::fill;
  bool auto_viewer = false;  // headless runs: the viewer closes full-screen adverts by itself

  ScreenMetrics screen;
  double canvas_width = 720.0;  // canvas units across the screen, for the banner strip
  AdReward reward{"coins", 10.0};
  std::string fail_message = "Network error";
  std::string offline_message = "No network connection";
  std::string invalid_unit_message = "Invalid ad unit identifier";

  // How long pump() waits for the worker to raise the events of due requests.
  // Only a stalled machine reaches it; events then arrive a frame or so late.
  std::chrono::milliseconds handover_limit{2000};

  // Called on the SDK's worker thread each time it raises an event, with the
  // advert kind and event name ("rewarded_video.loaded"). For diagnostics and tests.
  std::function<void(std::string_view)> on_worker_raise;
};

// The values the settings file gives; the rest keep their defaults.
SimulatedAdsOptions simulated_ads_options(const AdSettings& settings);

}  // namespace engine

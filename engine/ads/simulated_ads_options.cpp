/*
 * Copies five values from the advert settings into fresh options, leaving fields such as screen,
 * reward and messages at their defaults for the caller to change.
 */
#include "engine/ads/simulated_ads_options.h"

#include "engine/config/settings.h"

namespace engine {

SimulatedAdsOptions simulated_ads_options(const AdSettings& settings) {
  SimulatedAdsOptions options;
  options.latency_seconds = settings.latency_seconds;
  options.video_seconds = settings.video_seconds;
  options.interstitial_close_seconds = settings.interstitial_close_seconds;
  options.network_mode = settings.network_mode;
  options.auto_viewer = settings.auto_viewer;
  return options;
}

}  // namespace engine

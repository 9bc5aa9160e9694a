#pragma once

#include <optional>
#include <string_view>

#include "engine/ads/ad_request.h"
#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"

namespace game {

// What an advert of the game is made from: the SDK and the settings that
// name its units. Both or nothing (a run with no adverts has neither).
struct AdSetup {
  engine::AdsSdk& sdk;
  const engine::Settings& settings;
};

inline std::optional<AdSetup> ad_setup(engine::Engine& engine) {
  engine::AdsSdk* sdk = engine.services().find<engine::AdsSdk>();
  const engine::Settings* settings = engine.services().find<engine::Settings>();
  if (sdk == nullptr || settings == nullptr) return std::nullopt;
  return AdSetup{*sdk, *settings};
}

// A request that names the simulator and the placement's own test device
// (from the settings) as test devices, as the banner and the video ask.
inline engine::AdRequestBuilder test_device_request(std::string_view test_device) {
  engine::AdRequestBuilder builder;
  builder.add_test_device(engine::kSimulatorTestDevice).add_test_device(std::string(test_device));
  return builder;
}

}  // namespace game

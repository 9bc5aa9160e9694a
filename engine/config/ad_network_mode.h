#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the simulated advertising network does with the next requests.
enum class AdNetworkMode {
  fill,    // loads; a shown video plays to the reward
  nofill,  // never answers a load
  fail,    // answers every load with an error
  close,   // loads, but the viewer closes a video before its reward
};

std::optional<AdNetworkMode> parse_ad_network_mode(std::string_view text);
const char* to_string(AdNetworkMode mode);

}  // namespace engine

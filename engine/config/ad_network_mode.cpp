/*
 * Converts the network modes to and from their names in the settings; parsing matches exactly, so
 * "Fill" or an empty text gives nothing.
 */
#include "engine/config/ad_network_mode.h"

namespace engine {

std::optional<AdNetworkMode> parse_ad_network_mode(std::string_view text) {
  if (text == "fill") return AdNetworkMode::fill;
  if (text == "nofill") return AdNetworkMode::nofill;
  if (text == "fail") return AdNetworkMode::fail;
  if (text == "close") return AdNetworkMode::close;
  return std::nullopt;
}

const char* to_string(AdNetworkMode mode) {
  switch (mode) {
    case AdNetworkMode::fill: return "fill";
    case AdNetworkMode::nofill: return "nofill";
    case AdNetworkMode::fail: return "fail";
    case AdNetworkMode::close: return "close";
  }
  // Reached only by a number cast to the type that is none of its values.
  return "?";
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The test-device identifier that stands for any simulator or emulator.
inline constexpr const char* kSimulatorTestDevice = "SIMULATOR";

// What an advert load asks the network for. Built with AdRequestBuilder.
struct AdRequest {
  std::vector<std::string> test_devices;
  std::vector<std::string> keywords;
  std::optional<bool> child_directed;  // unset: not tagged either way
  std::vector<std::pair<std::string, std::string>> extras;  // in the order added

  bool is_test_device(const std::string& device) const;
  const std::string* extra(const std::string& key) const;  // null when absent
};

class AdRequestBuilder final {
 public:
  AdRequestBuilder& add_test_device(std::string device);
  AdRequestBuilder& add_keyword(std::string keyword);
  AdRequestBuilder& tag_for_child_directed_treatment(bool child_directed);
  // A later value for the same key replaces the earlier one.
  AdRequestBuilder& add_extra(std::string key, std::string value);
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace engine

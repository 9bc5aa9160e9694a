/*
 * Collects what an advert load asks for through chainable setters, with linear searches that suit
 * short lists.
 */
#include "engine/ads/ad_request.h"

#include <algorithm>

namespace engine {

bool AdRequest::is_test_device(const std::string& device) const {
  return std::find(test_devices.begin(), test_devices.end(), device) != test_devices.end();
}

const std::string* AdRequest::extra(const std::string& key) const {
  // The returned pointer looks into extras, so adding another extra may invalidate it.
  for (const auto& [k, v] : extras)
    if (k == key) return &v;
  return nullptr;
}

AdRequestBuilder& AdRequestBuilder::add_test_device(std::string device) {
  if (!request_.is_test_device(device)) request_.test_devices.push_back(std::move(device));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::add_keyword(std::string keyword) {
  request_.keywords.push_back(std::move(keyword));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::tag_for_child_directed_treatment(bool child_directed) {
  request_.child_directed = child_directed;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::add_extra(std::string key, std::string value) {
  // Overwriting in place keeps the key's first position: a=1, b=2, then a=3 leaves a=3 before b=2.
  for (auto& [k, v] : request_.extras) {
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  }
  request_.extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

}  // namespace engine

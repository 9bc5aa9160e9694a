#include "app/content_loading.h"

#include <exception>
#include <system_error>

namespace app {

ContentLoading::ContentLoading(std::filesystem::path assets_dir, const engine::BehaviourRegistry& registry)
    : assets_dir_(std::move(assets_dir)), registry_(registry) {
  try {
    loading_ = std::async(std::launch::async,
                          [this] { return std::make_unique<engine::AssetContent>(assets_dir_, registry_); });
  } catch (const std::system_error&) {
    // No thread to be had: get() loads it on the spot.
  }
}

ContentLoading::~ContentLoading() {
  // A front end that gave up early (no display) still lets the loading end
  // before what it reads goes away; what it found no longer matters.
  if (loading_.valid()) loading_.wait();
}

const engine::AssetContent& ContentLoading::get() {
  if (!content_) {
    if (failure_) std::rethrow_exception(failure_);
    try {
      content_ = loading_.valid() ? loading_.get() : std::make_unique<engine::AssetContent>(assets_dir_, registry_);
    } catch (...) {
      failure_ = std::current_exception();
      throw;
    }
  }
  return *content_;
}

}  // namespace app

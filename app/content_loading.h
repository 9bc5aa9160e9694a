#pragma once

#include <exception>
#include <filesystem>
#include <future>
#include <memory>

#include "engine/core/behaviour_type.h"
#include "engine/data/asset_content.h"

namespace app {

// The game's content, read and checked on a thread of its own from the
// moment this is made, so a window can open meanwhile (each took about a
// fifth of the start-up). The registry must outlive the loading.
class ContentLoading final {
 public:
  ContentLoading(std::filesystem::path assets_dir, const engine::BehaviourRegistry& registry);
  ~ContentLoading();
  ContentLoading(const ContentLoading&) = delete;
  ContentLoading& operator=(const ContentLoading&) = delete;

  // Waits for the content; throws what loading it threw (ContentLoadError
  // for bad content), on this and every later call.
  const engine::AssetContent& get();

 private:
  std::filesystem::path assets_dir_;
  const engine::BehaviourRegistry& registry_;
  std::future<std::unique_ptr<engine::AssetContent>> loading_;
  std::unique_ptr<engine::AssetContent> content_;
  std::exception_ptr failure_;
};

}  // namespace app

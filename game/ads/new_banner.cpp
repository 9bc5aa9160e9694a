#include "game/ads/new_banner.h"

#include "engine/ads/ad_request.h"
#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/core/single_instance.h"
#include "game/state/advert_calls.h"

namespace game {

namespace {
// The SDK's constant for "any simulator" as a test device.
constexpr const char* kSimulatorDevice = "SIMULATOR";

using Instance = engine::SingleInstance<NewBanner>;
}  // namespace

void NewBanner::describe(engine::TypeBuilder<NewBanner>&) {}

void NewBanner::start() {
  Instance::take_over(*this);  // each scene has its own banner
  engine().context().get<AdvertCalls>().show_banner = &NewBanner::ShowAds_banner;
  request_banner();
}

void NewBanner::on_destroy() {
  if (bannerView) bannerView->destroy();
}

void NewBanner::request_banner() {
  engine::AdsSdk* sdk = engine().services().find<engine::AdsSdk>();
  const engine::Settings* settings = engine().services().find<engine::Settings>();
  if (sdk == nullptr || settings == nullptr) return;
  if (bannerView) bannerView->destroy();
  bannerView = sdk->create_banner(settings->ads.banner_unit_id,
                                  engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth),
                                  engine::AdPosition::bottom);
  bannerView->on_loaded.subscribe([this] {
    engine().log().debug("HandleAdLoaded event received");
    engine().log().debug("Ad Height: " + std::to_string(bannerView->height_in_pixels()) +
                        ", width: " + std::to_string(bannerView->width_in_pixels()));
    bannerView->hide();
    ShowAds_banner(engine());
  });
  bannerView->load(
      engine::AdRequestBuilder().add_test_device(kSimulatorDevice).add_test_device(settings->ads.banner_test_device).build());
}

void NewBanner::ShowAds_banner(engine::Engine& engine) {
  if (NewBanner* self = Instance::live(engine); self != nullptr && self->bannerView) self->bannerView->show();
}

void NewBanner::HideAds(engine::Engine& engine) {
  if (NewBanner* self = Instance::live(engine); self != nullptr && self->bannerView) self->bannerView->hide();
}

}  // namespace game

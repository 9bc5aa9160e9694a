/*
 * Gives the scene one adaptive banner along the bottom edge. start makes this controller the live
 * one, publishes ShowAds_banner through AdvertCalls and requests the banner, whose loaded event
 * then shows it. The static calls reach the banner through the live instance and do nothing while
 * there is none.
 */
#include "game/ads/new_banner.h"

#include "engine/core/single_instance.h"
#include "game/ads/ad_setup.h"
#include "game/state/advert_calls.h"

namespace game {

namespace {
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
  const std::optional<AdSetup> setup = ad_setup(engine());
  // With no ad setup bannerView stays null, which the static calls and on_destroy test for.
  if (!setup) return;
  if (bannerView) bannerView->destroy();
  bannerView = setup->sdk.create_banner(setup->settings.ads.banner_unit_id,
                                        engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth),
                                        engine::AdPosition::bottom);
  // Subscribed before load is called, so the event can't come before its handler.
  bannerView->on_loaded.subscribe([this] {
    engine().log().debug("HandleAdLoaded event received");
    engine().log().debug("Ad Height: " + std::to_string(bannerView->height_in_pixels()) +
                        ", width: " + std::to_string(bannerView->width_in_pixels()));
    // Hidden first, then shown through the live instance: if another controller has taken over by
    // now, this banner stays hidden.
    bannerView->hide();
    ShowAds_banner(engine());
  });
  bannerView->load(test_device_request(setup->settings.ads.banner_test_device).build());
}

void NewBanner::ShowAds_banner(engine::Engine& engine) {
  if (NewBanner* self = Instance::live(engine); self != nullptr && self->bannerView) self->bannerView->show();
}

void NewBanner::HideAds(engine::Engine& engine) {
  if (NewBanner* self = Instance::live(engine); self != nullptr && self->bannerView) self->bannerView->hide();
}

}  // namespace game

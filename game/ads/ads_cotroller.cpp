#include "game/ads/ads_cotroller.h"

#include "engine/core/single_instance.h"
#include "game/ads/ad_setup.h"
#include "game/state/advert_calls.h"

namespace game {

namespace {
using Instance = engine::SingleInstance<AdsCotroller>;
}  // namespace

void AdsCotroller::describe(engine::TypeBuilder<AdsCotroller>&) {}

void AdsCotroller::awake() {
  // A controller that cannot claim the slot destroys its own object, leaving the holder in place.
  if (!Instance::claim(*this)) engine().destroy(&object());
}

void AdsCotroller::start() {
  engine().keep_across_loads(object());
  engine().context().get<AdvertCalls>().show_interstitial = &AdsCotroller::ShowAds;
  request_interstitial();
}

void AdsCotroller::on_destroy() {
  if (interstitial) interstitial->destroy();
}

void AdsCotroller::request_interstitial() {
  const std::optional<AdSetup> setup = ad_setup(engine());
  if (!setup) return;
  if (interstitial) interstitial->destroy();
  interstitial = setup->sdk.create_interstitial(setup->settings.ads.interstitial_unit_id);
  // The shown one is destroyed and the next loaded with the kept request;
  // not from inside its own event, which is still being raised.
  interstitial->on_closed.subscribe([this] { start_task("reload", 0, [this] { request_interstitial(); }); });
  if (!request) request = engine::AdRequestBuilder().build();
  interstitial->load(*request);
}

void AdsCotroller::ShowAds(engine::Engine& engine) {
  AdsCotroller* self = Instance::live(engine);
  if (self != nullptr && self->interstitial && self->interstitial->is_loaded()) self->interstitial->show();
}

}  // namespace game

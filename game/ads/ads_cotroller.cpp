/*
 * Keeps one interstitial in stock and shows it through a hook in the engine context. Waking claims
 * the single-instance slot, starting publishes the hook and loads the first advert, and each
 * closed advert leads to a fresh load.
 */
#include "game/ads/ads_cotroller.h"

#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/core/single_instance.h"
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
  engine::AdsSdk* sdk = engine().services().find<engine::AdsSdk>();
  const engine::Settings* settings = engine().services().find<engine::Settings>();
  if (sdk == nullptr || settings == nullptr) return;
  // The method also runs after each close, so the previous advert is destroyed before its pointer
  // is replaced.
  if (interstitial) interstitial->destroy();
  interstitial = sdk->create_interstitial(settings->ads.interstitial_unit_id);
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

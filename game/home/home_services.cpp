/*
 * Looks each service up at the moment it is needed and skips it when none is registered, so the
 * home scene also works without game services, adverts or settings. The buttons log and click
 * first, and so respond even when nothing opens.
 */
#include "game/home/home_services.h"

#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/services/game_services.h"
#include "game/audio/sound_manager.h"

namespace game {

void HomeServices::start() {
  if (auto* services = engine().services().find<engine::GameServices>()) services->initialize();
  // The callback is empty because nothing here waits for the adverts to be ready.
  if (auto* ads = engine().services().find<engine::AdsSdk>()) ads->initialize([](const engine::InitializationStatus&) {});
  engine().platform().screen_sleep = false;
}

void HomeServices::show_leaderboards() {
  engine().log().debug("Onleaderboard");
  play_click(engine());
  if (auto* services = engine().services().find<engine::GameServices>()) {
    // The press is not remembered: after a sign-in started here, the player has to press again.
    if (services->is_initialized()) services->show_leaderboards();
    else services->initialize();
  }
}

void HomeServices::show_achievements() {
  engine().log().debug("OnAchivement");
  play_click(engine());
  if (auto* services = engine().services().find<engine::GameServices>()) {
    if (services->is_initialized()) services->show_achievements();
    else services->initialize();
  }
}

void HomeServices::open_privacy_policy() {
  engine().log().debug("OnPrivacypolicy");
  play_click(engine());
  if (const auto* settings = engine().services().find<engine::Settings>())
    engine().platform().open_url(settings->privacy_policy_url);
}

}  // namespace game

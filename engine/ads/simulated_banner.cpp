#include "engine/ads/simulated_banner.h"

#include "engine/ads/ads_simulation.h"

namespace engine {

SimulatedBanner::SimulatedBanner(std::weak_ptr<AdsSimulation> simulation, std::string unit_id, AdPosition position,
                                 PixelSize size)
    : simulation_(std::move(simulation)), unit_id_(std::move(unit_id)), placement_(std::make_shared<BannerPlacement>()) {
  placement_->position = position;
  placement_->size = size;
  placement_->slot = std::make_shared<AdSlot>();
  placement_->on_press = [this] { pressed(); };
  if (auto sim = simulation_.lock()) sim->add_banner(placement_);
}

SimulatedBanner::~SimulatedBanner() { destroy(); }

void SimulatedBanner::destroy() {
  if (!life_) return;
  placement_->slot->destroy();
  placement_->hidden = true;
  placement_->on_press = nullptr;
  life_.reset();
}

void SimulatedBanner::load(const AdRequest& request) {
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  sim->schedule_load(
      "banner", unit_id_, request, placement_->slot, life_, [this] { on_loaded.raise(); },
      [this](const std::string& message) { on_failed_to_load.raise(message); });
}

// A banner is on screen whenever it has an advert and is not hidden, so
// showing one that has not loaded yet only takes effect once it loads.
void SimulatedBanner::show() {
  if (life_) placement_->hidden = false;
}

void SimulatedBanner::hide() {
  if (life_) placement_->hidden = true;
}

int SimulatedBanner::height_in_pixels() const { return placement_->size.height; }
int SimulatedBanner::width_in_pixels() const { return placement_->size.width; }

void SimulatedBanner::pressed() {
  auto sim = simulation_.lock();
  if (!sim || !life_) return;
  // The advertiser's page opens and the player comes straight back.
  sim->schedule(0.0, [poster = sim->poster(), life = std::weak_ptr<const void>(life_), this](const NetworkAnswer&) {
    poster.post("banner.opening", life, [this] { on_opening.raise(); });
    poster.post("banner.left_application", life, [this] { on_left_application.raise(); });
    poster.post("banner.closed", life, [this] { on_closed.raise(); });
  });
}

}  // namespace engine

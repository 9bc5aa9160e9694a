#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_request.h"
#include "engine/ads/ad_slot.h"
#include "engine/ads/fullscreen_viewer.h"
#include "engine/ads/simulated_ads_options.h"

namespace engine {

class AdsSimulation;

// What the simulated interstitial and rewarded video share: the slot their
// advert loads into, the life that drops the events posted for them once they
// go, the checks before a show, and posting their events from the network's
// side. Each advert keeps one and adds its own events.
class FullScreenAdvert final {
 public:
  struct Names {
    const char* load_kind;    // the network's name for the load ("interstitial")
    const char* shown_as;     // in the log ("rewarded video")
    const char* none_loaded;  // in the log, for a show with nothing loaded
  };
  using Posts = std::function<void(const EventPoster& poster, const std::weak_ptr<const void>& life)>;

  FullScreenAdvert(std::weak_ptr<AdsSimulation> simulation, Names names, char life_tag);
  ~FullScreenAdvert() { destroy(); }
  FullScreenAdvert(const FullScreenAdvert&) = delete;
  FullScreenAdvert& operator=(const FullScreenAdvert&) = delete;

  void load(std::string unit_id, const AdRequest& request, std::function<void()> raise_loaded,
            std::function<void(const std::string&)> raise_failed);
  bool is_loaded() const;
  // Shows the loaded advert for `seconds` of the options (the countdown), or
  // logs why not: another full-screen advert is up, or none is loaded.
  bool begin_show(FullScreenViewer::Kind kind, double SimulatedAdsOptions::*seconds,
                  std::function<void(bool completed)> finish, std::function<void()> clicked);
  void end_show();
  // Runs `posts` on the network's side once the next pump runs; nothing once destroyed.
  void post_soon(Posts posts);
  // Drops the advert and the overlay showing it; events already posted are dropped too.
  void destroy();

  std::shared_ptr<AdsSimulation> simulation() const;

 private:
  std::weak_ptr<AdsSimulation> simulation_;
  Names names_;
  std::shared_ptr<AdSlot> slot_ = std::make_shared<AdSlot>();
  std::shared_ptr<const char> life_;
};

}  // namespace engine

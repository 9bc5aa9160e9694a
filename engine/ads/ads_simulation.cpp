/*
 * Plays the advertising network in game time. A load is recorded, its slot is marked as loading
 * and its answer is scheduled; a later pump moves the clock, hands the due answers to the worker
 * and waits for them within a limit. The worker settles the slot and posts the event back to the
 * main thread. Banners are kept as shared placements, from which the strip along a screen edge and
 * the target of a press are worked out.
 */
#include "engine/ads/ads_simulation.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace engine {

namespace {

bool on_edge(AdPosition position, ScreenEdge edge) {
  switch (position) {
    case AdPosition::top:
    case AdPosition::top_left:
    case AdPosition::top_right: return edge == ScreenEdge::top;
    case AdPosition::bottom:
    case AdPosition::bottom_left:
    case AdPosition::bottom_right: return edge == ScreenEdge::bottom;
    // A centred banner belongs to neither edge, so it adds nothing to a strip and gets no press
    // through one.
    case AdPosition::center: return false;
  }
  return false;
}

}  // namespace

// The later members read options_, not the moved-from parameter; life_ is declared before poster_,
// so the poster gets a live owner to watch.
AdsSimulation::AdsSimulation(SimulatedAdsOptions options, MainThreadQueue& queue, Log& log)
    : options_(std::move(options)),
      log_(log),
      poster_(queue, life_, options_.on_worker_raise),
      mode_(options_.network_mode),
      auto_viewer_(options_.auto_viewer) {}

AdsSimulation::~AdsSimulation() = default;

void AdsSimulation::pump(double dt_seconds) {
  // A negative step counts as zero, so game time does not run backwards.
  scheduler_.advance(std::max(0.0, dt_seconds));
  viewer_.advance(std::max(0.0, dt_seconds), auto_viewer_);
  hand_over();
  viewer_.mark_opened();
}

void AdsSimulation::hand_over() {
  std::vector<AdScheduler::Work> due = scheduler_.take_due();
  if (due.empty()) return;
  // One snapshot is copied into each job of the batch, so the worker does not read mode_ or call
  // reachable_. With no reachability callback set, the network counts as reachable.
  NetworkAnswer network{mode_, !reachable_ || reachable_(), options_.fail_message, options_.offline_message,
                        options_.invalid_unit_message};
  std::vector<AdWorker::Job> jobs;
  jobs.reserve(due.size());
  for (auto& work : due) jobs.push_back([work = std::move(work), network] { work(network); });
  // Waiting here is what makes the events land on the same frame every run.
  if (!worker_.run(std::move(jobs), options_.handover_limit) && !warned_slow_worker_) {
    warned_slow_worker_ = true;
    log_.warn("ads: the SDK thread is slow to answer; advert events may arrive a frame late");
  }
}

void AdsSimulation::schedule_load(std::string kind, std::string unit_id, const AdRequest& request,
                                  std::shared_ptr<AdSlot> slot, std::weak_ptr<const void> life,
                                  std::function<void()> raise_loaded,
                                  std::function<void(const std::string&)> raise_failed) {
  // Recorded before the slot is asked, so ignored loads appear in the records too; kind and
  // unit_id are copied here because they are moved further down.
  load_records_.push_back(AdLoadRecord{kind, unit_id, request, now()});
  if (!slot->begin_load()) {
    log_.debug("ads: " + kind + " load ignored: already loading or showing");
    return;
  }
  if (unit_id.empty()) log_.warn("ads: " + kind + " load with an empty advert unit identifier");
  // Even with zero latency the answer waits for the next pump, so a caller gets no event from
  // inside its own load call. The work holds its own poster and slot instead of this.
  schedule(options_.latency_seconds, [poster = poster_, kind = std::move(kind), unit_id = std::move(unit_id),
                                      slot = std::move(slot), life = std::move(life),
                                      raise_loaded = std::move(raise_loaded),
                                      raise_failed = std::move(raise_failed)](const NetworkAnswer& network) {
    // On the SDK's worker thread.
    const LoadAnswer answer = answer_load(network, unit_id);
    // The slot is settled before the event is posted, so a handler already finds the advert
    // loaded. An advert destroyed meanwhile gets no event.
    if (!slot->finish_load(answer.filled)) return;
    if (answer.filled) {
      poster.post(kind + ".loaded", life, raise_loaded);
    } else if (answer.error) {
      // The message is copied into the callback because answer is gone by the time the main thread
      // runs it. An answer with neither a fill nor an error posts nothing.
      poster.post(kind + ".failed_to_load", life, [raise_failed, message = *answer.error] { raise_failed(message); });
    }
  });
}

void AdsSimulation::add_banner(std::shared_ptr<BannerPlacement> placement) {
  // Destroyed banners are dropped here, when another is added; until then live_banners passes over
  // them because destroy clears loaded.
  std::erase_if(banners_, [](const auto& b) { return b->slot->destroyed(); });
  banners_.push_back(std::move(placement));
}

std::vector<std::shared_ptr<BannerPlacement>> AdsSimulation::live_banners(ScreenEdge edge) const {
  std::vector<std::shared_ptr<BannerPlacement>> shown;
  for (const auto& banner : banners_) {
    if (!banner->hidden && on_edge(banner->position, edge) && banner->slot->loaded()) shown.push_back(banner);
  }
  return shown;
}

BannerStrip AdsSimulation::banner_strip(ScreenEdge edge) const {
  BannerStrip strip;
  const double units_per_px = options_.screen.width_px > 0 ? options_.canvas_width / options_.screen.width_px : 1.0;
  for (const auto& banner : live_banners(edge)) {
    strip.visible = true;
    // Banners on one edge overlap instead of stacking, so the largest height and width count. A
    // canvas 540 units wide on a 1080 px screen gives 0.5 units per pixel, and a 150 px banner is
    // 75 units high.
    strip.height = std::max(strip.height, banner->size.height * units_per_px);
    strip.width = std::max(strip.width, banner->size.width * units_per_px);
  }
  return strip;
}

void AdsSimulation::banner_pressed(ScreenEdge edge) {
  // The list holds its own shared pointers, so the placement survives a handler that changes
  // banners_.
  auto shown = live_banners(edge);
  // The banner made last lies on top.
  if (!shown.empty() && shown.back()->on_press) shown.back()->on_press();
}

}  // namespace engine

#pragma once

#include "engine/core/engine.h"

namespace game {

// The process-wide reward flags (static fields of their owners in the
// design) and the one way an offer asks for a video. They live in the run's
// context, so a relaunch starts with every flag lowered.
struct RewardFlags {
  bool isvideoshow = false;    // CoinManager: the store's not-enough-money pop-up
  bool isHomeReward = false;   // HomeManager: the free reward pop-up
  bool ismin = false;          // UiManager: double money
  bool Isbgvideo = false;      // HomeManager: a video-unlocked background
  bool isgetdollarad = false;  // HomeManager: dollars for a video
  // Raised by the dispatch for the dollar rewards; the frame step that plays
  // the coin sound lowers it.
  bool iscomplete = false;

  // AdmobController.ShowRewardBasedVideo of the shared instance, filled in by
  // the advert layer above; offers below it reach the video through here.
  void (*show_video)(engine::Engine&) = nullptr;
};

// Asks the shared rewarded-video controller to show a video; nothing when there is none.
inline void show_rewarded_video(engine::Engine& engine) {
  if (auto call = engine.context().get<RewardFlags>().show_video) call(engine);
}

}  // namespace game

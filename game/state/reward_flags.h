#pragma once

#include <functional>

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

  // AdmobController.ShowRewardBasedVideo of the shared instance. Offers below
  // the advert layer reach it through here; empty until a controller exists.
  std::function<void()> show_video;
};

// Asks the shared rewarded-video controller to show a video; nothing when there is none.
inline void show_rewarded_video(RewardFlags& flags) {
  if (flags.show_video) flags.show_video();
}

}  // namespace game

#pragma once

#include "engine/core/object_handle.h"

namespace game {

class UiManager;

// Level completion: after every level change the input blocker goes up, the
// scores are reported, the completion mark of the character and station in
// view is written, and the workout-done or character-done screen is shown;
// a character whose four stations all passed the last level hands over to
// the next one, and the last character starts the roster over.
class LevelCompletion final {
 public:
  explicit LevelCompletion(UiManager& ui) : ui_(ui) {}

  void Leaderupdate();
  void checkForWorkoutDone();
  void checkForFin();
  void continueToWorkOut();
  void continueAfterCharacterComplete();
  void Disabale_obj();

 private:
  UiManager& ui_;
  // The panels of the character in play on the two done screens.
  engine::ObjectHandle objToEnable, ChrToEnable;
  int requiredInt = 50;  // the level each station must pass
};

}  // namespace game

/*
 * Polls the back key on each update and quits when it is released.
 */
#include "game/home/home_placeholder.h"

#include "engine/core/engine.h"

namespace game {

void HomePlaceholder::update() {
  if (engine().input().back_released()) OnQuit();
}

void HomePlaceholder::OnQuit() {
  engine().log().info("Exit");
  engine().platform().quit();
}

}  // namespace game

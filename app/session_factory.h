#pragma once

#include <memory>

#include "app/launch_services.h"
#include "app/modes.h"
#include "engine/runtime/session.h"

namespace app {

// A started session with its platform services connected. The services
// live as long as the session and go after its engine.
struct Launched {
  std::unique_ptr<engine::Session> session;
  LaunchServices* services = nullptr;  // owned by the session's hooks
};

Launched launch_session(const LaunchContext& launch, bool headless, engine::AudioDevice* audio,
                        double clock_offset_seconds = 0);

}  // namespace app

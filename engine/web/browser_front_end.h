#pragma once

#include <functional>
#include <memory>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/retained_canvas.h"
#include "engine/render/sdl_handles.h"
#include "engine/window/frame_stepper.h"
#include "engine/window/touch_events.h"
#include "engine/window/window_front_end.h"

namespace engine {

struct BrowserOptions {
  RendererOptions renderer;
  // Runs once, right after the first frame is shown (opening the sound).
  std::function<void()> after_first_frame;
  // Runs after every animation frame that stepped the game (saving checks).
  std::function<void()> after_steps;
};

// The browser front end: the page's canvas, drawn with WebGL, fed by touch
// and mouse, stepped at 60 Hz from the browser's animation frames. The
// browser calls frame(); nothing here blocks or sleeps.
class BrowserFrontEnd final {
 public:
  BrowserFrontEnd(Log& log, BrowserOptions options);
  ~BrowserFrontEnd();
  BrowserFrontEnd(const BrowserFrontEnd&) = delete;
  BrowserFrontEnd& operator=(const BrowserFrontEnd&) = delete;

  // Makes the canvas's window and its WebGL renderer; false (logged) when the
  // browser gives neither.
  bool open();
  // Starts the browser's animation frames calling frame() for `host`.
  void start(WindowHost& host);
  // One animation frame: events, the game frames due, the picture.
  void frame();
  // The page was hidden or shown again: a held touch ends, the game pauses
  // and writes what it has; the time away is not made up.
  void set_hidden(bool hidden);
  // No more animation frames (the page is about to reload).
  void stop();

 private:
  void handle(const SDL_Event& event);

  Log& log_;
  BrowserOptions options_;
  WindowHost* host_ = nullptr;
  WindowPtr window_;
  RendererPtr sdl_renderer_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OverlayPainter> overlay_painter_;
  std::unique_ptr<RetainedCanvas> canvas_;
  TouchEvents touch_;
  FrameStepper stepper_;
  double last_seconds_ = -1;
  bool hidden_ = false;
  bool first_frame_ = true;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/bounded_canvas.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/retained_canvas.h"
#include "engine/render/sdl_handles.h"
#include "engine/window/first_frame_pictures.h"
#include "engine/window/focus_mark.h"
#include "engine/window/frame_stepper.h"
#include "engine/window/key_events.h"
#include "engine/window/touch_events.h"
#include "engine/window/window_geometry.h"

namespace engine {

// What the window drives: the game session. engine() may return a different
// engine after a relaunch; the window asks for it every frame.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual Engine& engine() = 0;
  virtual void step_frame() = 0;  // one game frame, saving included
  virtual void flush() = 0;       // write unsaved state now
  virtual bool quit_requested() = 0;
  // What the platform draws over the game (adverts, services screens), or
  // null. Asked for every frame and event, as the session may change.
  virtual OverlayLayer* overlays() { return nullptr; }
};

// How the window draws. Left to itself it draws on the GPU when the machine
// has one (a device in /dev/dri), else with SDL's software renderer, which
// costs less at start than OpenGL on Mesa's software rasteriser; the
// environment's SDL_RENDER_DRIVER still wins then.
enum class RenderPath { automatic, software, gpu };

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "GymTap";
  bool hidden = false;  // tests run the loop without showing a window
  bool vsync = true;
  RenderPath path = RenderPath::automatic;
  bool quit_after_first_frame = false;  // for timing the start-up
  // Runs once, right after the first frame is shown: slow start-up work
  // (finding the sound system) that need not hold the first picture back.
  std::function<void()> after_first_frame;
  // Pictures rasterised ahead for the first frame, told what it drew (may be null).
  FirstFramePictures* first_pictures = nullptr;
  RendererOptions renderer;
  // Where the window's size, place and full screen are kept between runs
  // (engine/window/window_geometry.h); empty: not kept.
  std::filesystem::path geometry_file;
};

// The desktop and phone front end: a resizable window, touch and back key in,
// the canvas drawn every displayed frame, the game stepped at 60 Hz. Open it
// before starting the game, so a machine without a display says so at once.
class WindowFrontEnd final {
 public:
  static constexpr int kNoDisplayExitCode = 2;

  WindowFrontEnd(Log& log, WindowOptions options);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Opens the window. 0 on success; otherwise one line on standard error
  // saying why, and the exit code to return.
  int open();
  // The loop, until the player or the game quits; flushes before returning.
  int run(WindowHost& host);

  SDL_Window* window() const { return window_.get(); }
  // The letterbox in window coordinates, the space mouse events use.
  Letterbox window_letterbox() const;
  bool paused() const { return minimised_ || !focused_; }
  // How the frames were drawn: at rest, in part or whole (for benchmarks).
  const RetainedCanvas::Counts& drawn() const { return canvas_counts_; }
  // The kept copies of pictures at an angle (null before the window opens).
  const TurnedCopies* turned_copies() const { return canvas_ ? &canvas_->turned_copies() : nullptr; }

 private:
  int start_video();
  void handle(const SDL_Event& event);
  void handle_window_event(const SDL_WindowEvent& event);
  void set_paused(bool minimised, bool focused);
  void toggle_full_screen();
  void remember_geometry();
  void apply_platform_settings();
  void rasterise_first_pictures();
  // Draws the frame and shows what changed; false when nothing did.
  bool draw_frame();

  WindowHost* host_ = nullptr;  // while running
  Log& log_;
  WindowOptions options_;
  bool sdl_started_ = false;
  WindowPtr window_;
  // In software: where the frame is drawn, carried onto the window's surface.
  std::unique_ptr<BoundedCanvas> bounded_;
  RendererPtr sdl_renderer_;  // on the window, or on bounded_'s surface
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OverlayPainter> overlay_painter_;
  std::unique_ptr<RetainedCanvas> canvas_;
  RetainedCanvas::Counts canvas_counts_;
  TouchEvents touch_;
  KeyEvents keys_;
  FocusMark focus_mark_;
  FrameStepper stepper_;
  static constexpr int kFastFramesBeforePacing = 10;
  static constexpr unsigned kRasterThreads = 8;  // the first frame's pictures, side by side
  bool vsync_ = false;
  int fast_frames_ = 0;
  int refresh_hz_ = 60;
  bool quit_ = false;
  bool first_frame_ = true;
  bool surface_missing_ = false;  // said once, until the window has a surface again
  bool gamepads_tried_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  int screen_saver_ = -1;
  int windowed_x_ = 0, windowed_y_ = 0;
  int windowed_width_ = 0, windowed_height_ = 0;  // the size before full screen, to go back to  // last applied: -1 none yet, 0 off, 1 on
};

// Opens the window and runs the loop: the executable's window mode.
int run_window(WindowHost& host, Log& log, const WindowOptions& options);

}  // namespace engine

#include "engine/window/window_front_end.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include <cstdio>
#include <cstdlib>

#include "engine/render/quad.h"
#include "engine/render/render_error.h"
#include "engine/window/large_blocks.h"
#include "engine/window/window_icon.h"

namespace engine {

namespace {

void say(const std::string& line) { std::fprintf(stderr, "gymtap: %s\n", line.c_str()); }

}  // namespace

WindowFrontEnd::WindowFrontEnd(Log& log, WindowOptions options) : log_(log), options_(std::move(options)) {}

WindowFrontEnd::~WindowFrontEnd() {
  canvas_.reset();
  overlay_painter_.reset();  // its textures, like the renderer's, belong to the SDL renderer
  renderer_.reset();
  sdl_renderer_.reset();
  bounded_.reset();
  window_.reset();
  if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
bool has_gpu_device() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0 || entry.path().filename().string().rfind("card", 0) == 0)
      return true;
  return false;
}
}  // namespace

int WindowFrontEnd::start_video() {
  // The game reads no typed text (touches, the back key and F11 only), so the
  // input method SDL opens needs no compose table; reading the system's took
  // half of SDL's start. A player's own XCOMPOSEFILE is left alone, and ours is
  // gone again before the game could start anything that reads it (a browser).
  const bool no_compose = std::getenv("XCOMPOSEFILE") == nullptr && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (no_compose) unsetenv("XCOMPOSEFILE");
  return started;
}

int WindowFrontEnd::open() {
  give_large_blocks_back();
  // Touches arrive as finger events; SDL's made-up mouse copies would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // With no GPU device, OpenGL can only be Mesa's software rasteriser, which
  // costs ~150 ms and ~90 MB at start for nothing SDL's own software renderer
  // cannot do. SDL_RENDER_DRIVER still wins when set.
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  const bool asked_for_other = asked != nullptr && *asked != '\0' && std::string(asked) != "software";
  const bool software = options_.path == RenderPath::software ||
                        (options_.path == RenderPath::automatic && !has_gpu_device() && !asked_for_other);
  if (software) {
    // Asked for by name, software wins over the environment too.
    const SDL_HintPriority priority = options_.path == RenderPath::software ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL;
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", priority);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", priority);
  }
  if (start_video() != 0) {
    say(std::string("no display available (") + SDL_GetError() + "); use --headless to run without a window");
    return kNoDisplayExitCode;
  }
  sdl_started_ = true;
  // Without a display SDL may fall back to a driver that draws nowhere; only
  // take one of those when it was asked for by name (tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && (requested == nullptr || driver != requested)) {
    say("no display available (no window system found); use --headless to run without a window");
    return kNoDisplayExitCode;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.hidden ? SDL_WINDOW_HIDDEN : 0);
  // Where the player left it last time, if that is still on a screen.
  const auto remembered =
      options_.geometry_file.empty() ? std::nullopt : read_window_geometry(options_.geometry_file);
  const bool placed = remembered && on_a_display(*remembered);
  window_.reset(SDL_CreateWindow(options_.title.c_str(), placed ? remembered->x : SDL_WINDOWPOS_CENTERED,
                                 placed ? remembered->y : SDL_WINDOWPOS_CENTERED,
                                 remembered ? remembered->width : options_.width,
                                 remembered ? remembered->height : options_.height, flags));
  if (!window_) {
    say(std::string("no display available (cannot open a window: ") + SDL_GetError() +
        "); use --headless to run without a window");
    return kNoDisplayExitCode;
  }
  set_window_icon(window_.get(), options_.renderer.pictures_dir / "app_icon.svg", log_);
  if (remembered && remembered->full_screen) toggle_full_screen();
  if (!software) {
    sdl_renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    SDL_RendererInfo chosen{};
    const bool on_gpu = sdl_renderer_ && SDL_GetRendererInfo(sdl_renderer_.get(), &chosen) == 0 &&
                        chosen.name != nullptr && std::string(chosen.name) != "software";
    if (options_.path == RenderPath::gpu && !on_gpu) {
      say(std::string("cannot draw on the GPU (") + (sdl_renderer_ ? "only a software renderer here" : SDL_GetError()) +
          "); try --renderer software");
      return 1;
    }
    if (!sdl_renderer_) log_.info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    if (!on_gpu) sdl_renderer_.reset();
  }
  if (!sdl_renderer_) {
    // In software the frame is drawn into a surface of ours at no more than
    // the canvas's size, and carried onto the window's surface where it
    // changed (BoundedCanvas).
    try {
      bounded_ =
          std::make_unique<BoundedCanvas>(SDL_GetWindowPixelFormat(window_.get()), to_sdl(options_.renderer.bar_color));
    } catch (const RenderError& e) {
      say(e.what());
      return 1;
    }
    sdl_renderer_.reset(SDL_CreateSoftwareRenderer(bounded_->drawing_surface()));
  }
  if (!sdl_renderer_) {
    say(std::string("cannot draw in the window (") + SDL_GetError() + ")");
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_renderer_.get(), &info);
  vsync_ = options_.vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0) refresh_hz_ = mode.refresh_rate;
  try {
    renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), log_, options_.renderer);
    overlay_painter_ = std::make_unique<OverlayPainter>(sdl_renderer_.get(), log_, options_.renderer);
    canvas_ = std::make_unique<RetainedCanvas>(sdl_renderer_.get(), *renderer_, *overlay_painter_);
  } catch (const RenderError& e) {
    say(e.what());
    return 1;
  }
  log_.info(std::string("window: ") + info.name + " renderer, " + (vsync_ ? "vsync" : "no vsync") + ", " +
            std::to_string(refresh_hz_) + " Hz");
  return 0;
}

Letterbox WindowFrontEnd::window_letterbox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

void WindowFrontEnd::set_paused(bool minimised, bool focused) {
  const bool was_paused = paused();
  minimised_ = minimised;
  focused_ = focused;
  if (paused() == was_paused) return;
  if (paused()) {
    touch_.cancel(host_->engine().input());
    keys_.cancel();
    host_->flush();
  } else {
    stepper_.reset();
  }
}

void WindowFrontEnd::handle_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: set_paused(minimised_, false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: set_paused(minimised_, true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: set_paused(true, focused_); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: set_paused(false, focused_); break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      canvas_->invalidate();
      if (bounded_) bounded_->invalidate();
      break;
    default: break;
  }
}

void WindowFrontEnd::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) {
    SDL_GetWindowSize(window_.get(), &windowed_width_, &windowed_height_);
    SDL_GetWindowPosition(window_.get(), &windowed_x_, &windowed_y_);
  }
  if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log_.warn(std::string("cannot switch full screen: ") + SDL_GetError());
    return;
  }
  // With no window manager to give it back, the window keeps the screen's
  // size at its old place, and the picture hangs half off the screen.
  if (full && windowed_width_ > 0 && windowed_height_ > 0)
    SDL_SetWindowSize(window_.get(), windowed_width_, windowed_height_);
}

void WindowFrontEnd::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == SDL_GetWindowID(window_.get())) handle_window_event(event.window);
      return;
    // Phones: the system may end the app soon after it leaves the screen.
    case SDL_APP_WILLENTERBACKGROUND: set_paused(true, focused_); return;
    case SDL_APP_DIDENTERFOREGROUND: set_paused(false, focused_); return;
    case SDL_APP_TERMINATING: host_->flush(); quit_ = true; return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      canvas_->invalidate();
      if (bounded_) bounded_->invalidate();
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
        if (event.key.repeat == 0) toggle_full_screen();
        return;
      }
      break;  // the other keys are the game's controls
    // Pads plugged in or out while the window is in the background count too.
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: keys_.handle(event, host_->engine(), touch_.router(), host_->overlays()); return;
    default: break;
  }
  if (paused()) return;
  const Letterbox box = window_letterbox();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  touch_.set_window(box, w, h);
  // Overlays first: a touch or back key they take never reaches the game.
  if (!touch_.handle(event, host_->overlays(), host_->engine().input()))
    keys_.handle(event, host_->engine(), touch_.router(), host_->overlays());
}

void WindowFrontEnd::apply_platform_settings() {
  Platform& platform = host_->engine().platform();
  if (!platform.open_url_handler)
    platform.open_url_handler = [this](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) != 0) log_.warn("cannot open " + url + ": " + SDL_GetError());
    };
  const int sleep = platform.screen_sleep ? 1 : 0;
  if (sleep != screen_saver_) {
    screen_saver_ = sleep;
    if (sleep != 0) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
  }
}

void WindowFrontEnd::rasterise_first_pictures() {
  // Rasterising the first frame's pictures one after another was most of the
  // start-up; one pass over the frame finds them, and they rasterise side by side.
  PictureCache& pictures = renderer_->pictures();
  if (options_.first_pictures != nullptr) options_.first_pictures->hand_to(pictures);
  pictures.note_misses();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_renderer_.get(), &width, &height);
  if (bounded_) {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    const SDL_Point size = BoundedCanvas::drawing_size(width, height);
    width = size.x;
    height = size.y;
  }
  DrawList finding;
  renderer_->record(host_->engine(), finding, width, height);
  const auto made = pictures.rasterise_noted(std::clamp(std::thread::hardware_concurrency(), 1u, kRasterThreads));
  if (options_.first_pictures != nullptr) options_.first_pictures->remember(made);
}

int WindowFrontEnd::run(WindowHost& host) {
  if (!renderer_) return 1;
  host_ = &host;
  quit_ = false;
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_) {
    SDL_Event event;
    // Minimised: nothing to draw, so sleep on the event queue.
    if (minimised_ && SDL_WaitEventTimeout(&event, 100) != 0) handle(event);
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (quit_) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / ticks_per_second;
    last = now;
    if (!paused()) {
      const int steps = stepper_.advance(elapsed);
      for (int i = 0; i < steps && !quit_; ++i) {
        host_->step_frame();
        quit_ = host_->quit_requested();
      }
    }
    if (quit_) break;
    apply_platform_settings();
    if (minimised_) continue;
    if (first_frame_) rasterise_first_pictures();
    first_frame_ = false;
    // A frame where nothing drawn changed is neither drawn nor presented.
    focus_mark_.set(keys_.focused(host_->engine(), host_->overlays()), host_->overlays());
    const bool presented = draw_frame();
    canvas_counts_ = canvas_->counts();
    if (options_.quit_after_first_frame) break;  // start-up measurements
    if (options_.after_first_frame) {
      auto work = std::move(options_.after_first_frame);
      options_.after_first_frame = nullptr;
      work();
      last = SDL_GetPerformanceCounter();  // the work is not game time to catch up on
    }
    if (!gamepads_tried_) {
      // Gamepads, like the sound, need not hold the first picture back.
      gamepads_tried_ = true;
      if (!keys_.open_gamepads()) log_.info(std::string("no gamepads: ") + SDL_GetError());
      last = SDL_GetPerformanceCounter();
    }
    const double frame = 1.0 / refresh_hz_;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_per_second;
    if (vsync_ && presented) {
      // Some drivers (offscreen, hidden windows, some compositors) accept vsync
      // and never wait: the loop would spin and queue thousands of frames.
      fast_frames_ = spent < frame / 2 ? fast_frames_ + 1 : 0;
      if (fast_frames_ >= kFastFramesBeforePacing) {
        vsync_ = false;
        log_.info("vsync does not wait here; pacing frames to " + std::to_string(refresh_hz_) + " Hz");
      }
    }
    if ((!vsync_ || !presented) && spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  host_->flush();
  host_ = nullptr;
  remember_geometry();
  return 0;
}

bool WindowFrontEnd::draw_frame() {
  if (!bounded_) {
    const bool changed = canvas_->compose(host_->engine(), &focus_mark_);
    if (changed) SDL_RenderPresent(sdl_renderer_.get());
    return changed;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) {
    if (!surface_missing_) log_.error(std::string("cannot draw in the window: no surface (") + SDL_GetError() + ")");
    surface_missing_ = true;
    return false;
  }
  surface_missing_ = false;
  const std::vector<SDL_Rect>& shown = bounded_->compose(*canvas_, host_->engine(), &focus_mark_, *surface);
  if (shown.empty()) return false;
  // Only the changed parts go to the window system too.
  SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
  return true;
}

void WindowFrontEnd::remember_geometry() {
  if (options_.geometry_file.empty() || !window_) return;
  WindowGeometry g;
  g.full_screen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (g.full_screen) {
    g = {windowed_x_, windowed_y_, windowed_width_, windowed_height_, true};
  } else {
    SDL_GetWindowPosition(window_.get(), &g.x, &g.y);
    SDL_GetWindowSize(window_.get(), &g.width, &g.height);
  }
  // A size the file cannot hold (a window squeezed below the least) is not kept.
  if (!parse_window_geometry(window_geometry_text(g))) return;
  if (!write_window_geometry(options_.geometry_file, g))
    log_.warn("cannot keep the window's size and place in " + options_.geometry_file.string());
}

int run_window(WindowHost& host, Log& log, const WindowOptions& options) {
  WindowFrontEnd front_end(log, options);
  if (const int code = front_end.open(); code != 0) return code;
  return front_end.run(host);
}

}  // namespace engine

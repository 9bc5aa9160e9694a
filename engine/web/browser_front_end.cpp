#include "engine/web/browser_front_end.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/render/render_error.h"

namespace engine {

namespace {

BrowserFrontEnd* running = nullptr;  // the browser's callbacks take no object

void animation_frame() { running->frame(); }

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (running != nullptr) running->set_hidden(event->hidden != 0);
  return EM_FALSE;
}

}  // namespace

BrowserFrontEnd::BrowserFrontEnd(Log& log, BrowserOptions options) : log_(log), options_(std::move(options)) {}

BrowserFrontEnd::~BrowserFrontEnd() {
  stop();
  canvas_.reset();
  overlay_painter_.reset();
  renderer_.reset();
  sdl_renderer_.reset();
  window_.reset();
}

bool BrowserFrontEnd::open() {
  // Touches arrive as finger events; SDL's made-up mouse copies would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // The page owns the keyboard: keys go to the game only while the canvas has focus.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log_.error(std::string("the browser gives no video: ") + SDL_GetError());
    return false;
  }
  // The page sizes the canvas to the screen; resizable, SDL follows its CSS size,
  // and high-DPI draws at the screen's own pixels.
  window_.reset(SDL_CreateWindow("GymTap", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 360, 640,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    log_.error(std::string("the page's canvas cannot be drawn on: ") + SDL_GetError());
    return false;
  }
  sdl_renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!sdl_renderer_) {
    log_.warn(std::string("no WebGL (") + SDL_GetError() + "), drawing in software");
    sdl_renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!sdl_renderer_) {
    log_.error(std::string("cannot draw on the page's canvas: ") + SDL_GetError());
    return false;
  }
  try {
    renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), log_, options_.renderer);
    overlay_painter_ = std::make_unique<OverlayPainter>(sdl_renderer_.get(), log_, options_.renderer);
    canvas_ = std::make_unique<RetainedCanvas>(sdl_renderer_.get(), *renderer_, *overlay_painter_);
  } catch (const RenderError& e) {
    log_.error(e.what());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_renderer_.get(), &info);
  log_.info(std::string("browser: ") + info.name + " renderer");
  return true;
}

void BrowserFrontEnd::start(WindowHost& host) {
  host_ = &host;
  running = this;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
  // 0 frames a second: the browser's animation frames set the pace (the
  // display's rate); the stepper turns them into 60 Hz game frames.
  emscripten_set_main_loop(animation_frame, 0, 0);
}

void BrowserFrontEnd::stop() {
  if (running != this) return;
  emscripten_cancel_main_loop();
  running = nullptr;
}

void BrowserFrontEnd::set_hidden(bool hidden) {
  if (hidden == hidden_ || host_ == nullptr) return;
  hidden_ = hidden;
  if (hidden) {
    touch_.cancel(host_->engine().input());
    host_->flush();
    if (options_.after_steps) options_.after_steps();
  } else {
    stepper_.reset();
    last_seconds_ = -1;
    canvas_->invalidate();
  }
}

void BrowserFrontEnd::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED)
        canvas_->invalidate();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touch_.cancel(host_->engine().input());
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: canvas_->invalidate(); return;
    default: break;
  }
  if (hidden_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  touch_.set_window(Letterbox::fit(static_cast<float>(w), static_cast<float>(h)), w, h);
  // Overlays first: a touch or back key they take never reaches the game.
  touch_.handle(event, host_->overlays(), host_->engine().input());
}

void BrowserFrontEnd::frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
  if (hidden_) return;
  const double now = emscripten_get_now() / 1000.0;
  const double elapsed = last_seconds_ < 0 ? FrameStepper::kDefaultStep : now - last_seconds_;
  last_seconds_ = now;
  const int steps = stepper_.advance(elapsed);
  for (int i = 0; i < steps; ++i) host_->step_frame();
  // The page has no quit: the back key on the home screen leaves the game where it is.
  if (steps > 0 && options_.after_steps) options_.after_steps();
  if (first_frame_) canvas_->invalidate();
  // A frame where nothing drawn changed draws nothing: the page keeps showing the last.
  if (canvas_->compose(host_->engine(), host_->overlays())) SDL_RenderPresent(sdl_renderer_.get());
  if (first_frame_) {
    first_frame_ = false;
    EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    if (options_.after_first_frame) {
      auto work = std::move(options_.after_first_frame);
      options_.after_first_frame = nullptr;
      work();
      last_seconds_ = emscripten_get_now() / 1000.0;
    }
  }
}

}  // namespace engine

// [Render][Window] The window loop under SDL's offscreen video driver: events
// in, the game stepped at 60 Hz, flushes on pause and quit, and one clear line
// when there is no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <functional>
#include <vector>

#include "engine/window/window_front_end.h"
#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

using Clock = std::chrono::steady_clock;

class TestHost final : public WindowHost {
 public:
  explicit TestHost(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  void step_frame() override {
    times.push_back(Clock::now());
    engine_.step_frame();
    if (on_step) on_step(static_cast<int>(times.size()));
  }
  void flush() override { flushed_after.push_back(static_cast<int>(times.size())); }
  bool quit_requested() override { return quit || static_cast<int>(times.size()) >= limit; }

  std::function<void(int step)> on_step;
  std::vector<Clock::time_point> times;
  std::vector<int> flushed_after;  // steps taken before each flush
  bool quit = false;
  int limit = 600;  // ten seconds: a test that hangs fails instead

 private:
  Engine& engine_;
};

class WindowFrontEndTest : public RenderTest {
 protected:
  // The loop is under test, not the GPU driver: software drawing behaves the
  // same on every machine (and leaves no driver allocations for the leak checker).
  WindowFrontEndTest() {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  }

  WindowOptions window_options() const {
    WindowOptions o;
    o.hidden = true;
    o.width = 640;
    o.height = 480;  // wider than the canvas: bars at the sides
    o.renderer = options();
    return o;
  }
  // What the window shows: on the software path, its surface's pixels.
  static SurfacePtr shown(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return SurfacePtr(surface != nullptr ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  }
  void push_window_event(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  void push_mouse(SDL_Window* window, Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
  }

  TestHost host_{engine_};
};

TEST_F(WindowFrontEndTest, ClickInTheWindowReachesTheButton) {
  SceneObject& button = image("Button", "", {-100, 300}, {160, 80}, {1, 0, 0, 1});
  int clicks = 0;
  button.add_button().add_handler({"test", [&] { ++clicks; }});
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  host_.on_step = [&](int step) {
    if (step == 1) {
      const Vec2 at = window.window_letterbox().to_output({-100, 300});
      push_mouse(window.window(), SDL_MOUSEBUTTONDOWN, at);
      push_mouse(window.window(), SDL_MOUSEBUTTONUP, at);
    }
    if (clicks > 0 || step > 60) host_.quit = true;
  };
  EXPECT_EQ(window.run(host_), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFrontEndTest, StepsAtSixtyHertzNotOncePerDrawnFrame) {
  host_.limit = 30;
  EXPECT_EQ(run_window(host_, log_, window_options()), 0);
  ASSERT_EQ(host_.times.size(), 30u);
  const double seconds = std::chrono::duration<double>(host_.times.back() - host_.times.front()).count();
  // 29 intervals of 1/60 s; a slow machine may run late, never early beyond one catch-up burst.
  EXPECT_GT(seconds, (29.0 - FrameStepper::kDefaultMaxSteps) / 60.0);
  EXPECT_LT(seconds, 5.0);
}

Uint32 push_focus_gained(Uint32, void* param) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = *static_cast<Uint32*>(param);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  return 0;
}

TEST_F(WindowFrontEndTest, LosingFocusFlushesAndPausesWithoutCatchingUpAfterwards) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  Uint32 id = SDL_GetWindowID(window.window());
  host_.limit = 15;
  host_.on_step = [&](int step) {
    if (step == 5) {
      push_window_event(window.window(), SDL_WINDOWEVENT_FOCUS_LOST);
      SDL_AddTimer(300, push_focus_gained, &id);
    }
  };
  EXPECT_EQ(window.run(host_), 0);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
  ASSERT_EQ(host_.times.size(), 15u);
  // Flushed when focus went and again at quit. The event is read after step 5,
  // or a step or two later when the machine is slow and the loop catches up.
  ASSERT_EQ(host_.flushed_after.size(), 2u);
  const int paused_after = host_.flushed_after[0];
  EXPECT_GE(paused_after, 5);
  EXPECT_LE(paused_after, 5 + FrameStepper::kDefaultMaxSteps);
  EXPECT_EQ(host_.flushed_after[1], 15);
  const auto gap = std::chrono::duration<double>(host_.times[paused_after] - host_.times[paused_after - 1]).count();
  EXPECT_GT(gap, 0.25);
  // The pause is not made up in a burst: the steps after it still take game time.
  const int after = 14 - paused_after;
  const auto spent = std::chrono::duration<double>(host_.times[14] - host_.times[paused_after]).count();
  EXPECT_GT(spent, (after - FrameStepper::kDefaultMaxSteps) / 60.0);
}

TEST_F(WindowFrontEndTest, QuitEventFlushesAndEnds) {
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  host_.on_step = [&](int step) {
    if (step == 3) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
  };
  EXPECT_EQ(window.run(host_), 0);
  EXPECT_LE(host_.times.size(), 10u);
  ASSERT_FALSE(host_.flushed_after.empty());
  EXPECT_EQ(host_.flushed_after.back(), static_cast<int>(host_.times.size()));
}

TEST_F(WindowFrontEndTest, BackKeyReachesTheGame) {
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  bool back_seen = false;
  host_.on_step = [&](int step) {
    if (step == 1) {
      SDL_Event e{};
      e.type = SDL_KEYUP;
      e.key.windowID = SDL_GetWindowID(window.window());
      e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      SDL_PushEvent(&e);
    }
    back_seen = back_seen || engine_.input().back_released();
    if (back_seen || step > 60) host_.quit = true;
  };
  EXPECT_EQ(window.run(host_), 0);
  EXPECT_TRUE(back_seen);
}

void push_key(SDL_Window* window, Uint32 type, SDL_Scancode key) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = SDL_GetWindowID(window);
  e.key.keysym.scancode = key;
  SDL_PushEvent(&e);
}

void push_pad(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  SDL_PushEvent(&e);
}

// The keyboard alone: Tab shows the focus, an arrow moves it, Enter presses
// the focused button (and only that one), Space is a touch on no control.
TEST_F(WindowFrontEndTest, KeysMoveTheFocusPressItAndHoldTheTouch) {
  int left_clicks = 0, right_clicks = 0;
  image("Left", "", {-100, 300}, {160, 80}, {1, 0, 0, 1}).add_button().add_handler({"left", [&] { ++left_clicks; }});
  image("Right", "", {100, 300}, {160, 80}, {0, 0, 1, 1}).add_button().add_handler({"right", [&] { ++right_clicks; }});
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  SDL_Window* w = window.window();
  int held_frames = 0;
  host_.on_step = [&](int step) {
    switch (step) {
      case 1: push_key(w, SDL_KEYDOWN, SDL_SCANCODE_TAB), push_key(w, SDL_KEYUP, SDL_SCANCODE_TAB); break;
      case 3: push_key(w, SDL_KEYDOWN, SDL_SCANCODE_RIGHT), push_key(w, SDL_KEYUP, SDL_SCANCODE_RIGHT); break;
      case 5: push_key(w, SDL_KEYDOWN, SDL_SCANCODE_RETURN); break;
      case 7: push_key(w, SDL_KEYUP, SDL_SCANCODE_RETURN); break;
      case 10: push_key(w, SDL_KEYDOWN, SDL_SCANCODE_SPACE); break;
      case 20: push_key(w, SDL_KEYUP, SDL_SCANCODE_SPACE); break;
      default: break;
    }
    if (engine_.input().touch_held()) ++held_frames;
    if (step > 30) host_.quit = true;
  };
  EXPECT_EQ(window.run(host_), 0);
  EXPECT_EQ(left_clicks, 0);
  EXPECT_EQ(right_clicks, 1);
  EXPECT_GE(held_frames, 8) << "Space held is a touch held";
  EXPECT_EQ(engine_.input().selected(), nullptr) << "Space lands on no control";
}

// A gamepad: with nothing focused A is the touch; the D-pad focuses, A then
// presses; B is the back key.
TEST_F(WindowFrontEndTest, GamepadButtonsPlayLikeKeys) {
  int clicks = 0;
  image("Only", "", {0, 0}, {200, 100}, {1, 0, 0, 1}).add_button().add_handler({"only", [&] { ++clicks; }});
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  bool held = false, back = false;
  host_.on_step = [&](int step) {
    switch (step) {
      case 1: push_pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A); break;
      case 4: push_pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A); break;
      case 6: push_pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN); break;
      case 8: push_pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A); break;
      case 9: push_pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A); break;
      case 12: push_pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B); break;
      case 13: push_pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B); break;
      default: break;
    }
    held = held || (step < 6 && engine_.input().touch_held());
    back = back || engine_.input().back_released();
    if (step > 20) host_.quit = true;
  };
  EXPECT_EQ(window.run(host_), 0);
  EXPECT_TRUE(held);
  EXPECT_EQ(clicks, 1) << "A with nothing focused is no click; focused, it is one";
  EXPECT_TRUE(back);
}

// A pad plugged in while the game runs (SDL's virtual joystick) is opened, its
// A holds the touch, and pulling it out lets the touch go. Each stage waits
// for the last to be seen, however the loop bunches its steps.
TEST_F(WindowFrontEndTest, AGamepadPluggedInWhilePlayingIsUsedAndLetGoWhenPulled) {
  // The hidden test window never has the keyboard focus SDL waits for before it reports pads.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  enum class Stage { before, plugged, pressed, pulled, done } stage = Stage::before;
  int pad = -1, held_frames = 0, frames_since_pulled = 0;
  SDL_Joystick* stick = nullptr;
  bool held_after_unplug = false;
  host_.limit = 1200;
  host_.on_step = [&](int step) {
    switch (stage) {
      case Stage::before:
        if (step < 3) break;
        pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
        stick = pad >= 0 ? SDL_JoystickOpen(pad) : nullptr;
        stage = stick != nullptr ? Stage::plugged : Stage::done;
        break;
      case Stage::plugged:
        // Once the window has opened it as a game controller, press A.
        if (SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(stick)) != nullptr) {
          SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
          stage = Stage::pressed;
        }
        break;
      case Stage::pressed:
        if (engine_.input().touch_held() && ++held_frames == 5) {
          // Pulled out with A still down.
          SDL_JoystickClose(std::exchange(stick, nullptr));
          SDL_JoystickDetachVirtual(pad);
          stage = Stage::pulled;
        }
        break;
      case Stage::pulled:
        if (++frames_since_pulled > 10) held_after_unplug = held_after_unplug || engine_.input().touch_held();
        if (frames_since_pulled > 20) stage = Stage::done;
        break;
      case Stage::done: host_.quit = true; break;
    }
  };
  EXPECT_EQ(window.run(host_), 0);
  ASSERT_GE(pad, 0) << SDL_GetError();
  EXPECT_EQ(held_frames, 5) << "A on the plugged-in pad held the touch";
  EXPECT_EQ(stage, Stage::done);
  EXPECT_FALSE(held_after_unplug) << "the touch of a pad pulled out is let go";
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

// A window closed at 800 x 1000 opens at 800 x 1000 next time.
TEST_F(WindowFrontEndTest, TheWindowOpensAtTheSizeItWasClosedAt) {
  WindowOptions o = window_options();
  o.geometry_file = dir_ / "window.txt";
  {
    WindowFrontEnd window(log_, o);
    ASSERT_EQ(window.open(), 0);
    SDL_SetWindowSize(window.window(), 800, 1000);
    host_.limit = 3;
    EXPECT_EQ(window.run(host_), 0);
  }
  const auto kept = read_window_geometry(o.geometry_file);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 800);
  EXPECT_EQ(kept->height, 1000);
  EXPECT_FALSE(kept->full_screen);
  WindowFrontEnd again(log_, o);
  ASSERT_EQ(again.open(), 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(again.window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 1000);
}

// Under a real X server (CTest runs this one under Xvfb): F11 goes to full
// screen and back, and each time the canvas fills the window's letterbox.
TEST_F(WindowFrontEndTest, F11TogglesFullScreenAndTheCanvasFillsTheWindow) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || std::string(driver) != "x11") GTEST_SKIP() << "needs an X server (SDL_VIDEODRIVER=x11)";
  image("Canvas", "white", {0, 0}, {720, 1280}, {1, 0, 0, 1});
  WindowOptions o = window_options();
  o.hidden = false;
  o.width = 540;
  o.height = 960;
  WindowFrontEnd window(log_, o);
  ASSERT_EQ(window.open(), 0);
  SDL_Window* w = window.window();
  auto press_f11 = [&] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
  };
  struct Seen {
    bool full = false;
    int width = 0, height = 0;
    SDL_Rect red{};  // where the canvas was drawn, in output pixels
    SDL_Point at{};  // the window's place on the screen
    SDL_Rect screen{};
  };
  std::vector<Seen> seen;
  auto look = [&] {
    Seen now;
    now.full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowPosition(w, &now.at.x, &now.at.y);
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &now.screen);
    const SurfacePtr shot = shown(w);
    ASSERT_NE(shot, nullptr);
    now.width = shot->w;
    now.height = shot->h;
    int x0 = now.width, y0 = now.height, x1 = -1, y1 = -1;
    for (int y = 0; y < now.height; ++y)
      for (int x = 0; x < now.width; ++x)
        if (near(pixel_at(*shot, x, y), {255, 0, 0, 255}, 30)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    now.red = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    seen.push_back(now);
  };
  // Window managers answer when they like: give each switch half a second.
  host_.on_step = [&](int step) {
    if (step % 30 == 0) look();
    if (step == 30 || step == 60 || step == 90 || step == 120) press_f11();
    if (step >= 150) host_.quit = true;
  };
  host_.limit = 200;
  ASSERT_EQ(window.run(host_), 0);
  ASSERT_EQ(seen.size(), 5u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("look " + std::to_string(i));
    const Seen& s = seen[i];
    EXPECT_EQ(s.full, i % 2 == 1);
    if (i % 2 == 0) {
      EXPECT_EQ((std::pair{s.width, s.height}), (std::pair{540, 960}));
    } else {
      EXPECT_EQ((std::pair{s.at.x, s.at.y}), (std::pair{s.screen.x, s.screen.y}));
      EXPECT_EQ((std::pair{s.width, s.height}), (std::pair{s.screen.w, s.screen.h}));
    }
    const Letterbox box = Letterbox::fit(static_cast<float>(s.width), static_cast<float>(s.height));
    EXPECT_NEAR(s.red.x, box.left, 2);
    EXPECT_NEAR(s.red.y, box.top, 2);
    EXPECT_NEAR(s.red.w, box.width, 2);
    EXPECT_NEAR(s.red.h, box.height, 2);
  }
}

TEST_F(WindowFrontEndTest, NoDisplaySaysSoInOneLineAndFails) {
  const std::string saved = std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  testing::internal::CaptureStderr();
  const int code = run_window(host_, log_, window_options());
  const std::string said = testing::internal::GetCapturedStderr();
  setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  EXPECT_NE(code, 0);
  EXPECT_EQ(said.rfind("gymtap: no display available (", 0), 0u) << said;
  EXPECT_NE(said.find("use --headless to run without a window"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(host_.times.empty());
}

// The first frame's pictures are found in one pass and rasterised side by
// side, the largest ahead from the last start's list: the first start and the
// next must show the same frame, the canvas's (which blends into a surface
// with alpha, so rounds a level apart here and there).
TEST_F(WindowFrontEndTest, TheFirstFrameIsTheSameWithPicturesRasterisedAheadOrNot) {
  write_svg("rings", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
                     R"(<circle cx="10" cy="10" r="8" fill="#20c0f0"/><circle cx="20" cy="10" r="8" fill="#f04080" )"
                     R"(opacity="0.7"/></svg>)");
  content_.sizes = {{"white", {10, 10}}, {"rings", {30, 20}}};
  image("Back", "white", {0, 0}, {720, 1280}, {0.2f, 0.3f, 0.5f, 1});
  image("Rings", "rings", {-100, 200}, {330, 220});
  image("Small", "rings", {150, -300}, {90, 60});
  image("Square", "white", {200, 100}, {120, 120}, {1, 0.5f, 0, 1});
  const SDL_Surface& canvas_frame = draw(640, 480);
  const std::filesystem::path list = dir_ / FirstFramePictures::kFileName;
  std::vector<SurfacePtr> seen;
  for (const char* start : {"first start", "next start"}) {
    SCOPED_TRACE(start);
    FirstFramePictures first(log_, list, dir_ / "pictures");
    first.start();
    WindowOptions o = window_options();
    o.quit_after_first_frame = true;
    o.first_pictures = &first;
    WindowFrontEnd window(log_, o);
    ASSERT_EQ(window.open(), 0);
    EXPECT_EQ(window.run(host_), 0);
    SurfacePtr& frame = seen.emplace_back(shown(window.window()));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ((std::pair{frame->w, frame->h}), (std::pair{640, 480}));
    int far_off = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) far_off += near(pixel_at(*frame, x, y), pixel_at(canvas_frame, x, y), 2) ? 0 : 1;
    EXPECT_EQ(far_off, 0);
    // The four largest, by what they rasterise: the backdrop, the large rings, the square, the small rings.
    std::ifstream in(list);
    std::string heading, name;
    std::vector<std::string> names;
    std::getline(in, heading);
    for (int width = 0; in >> name >> width;) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"white", "rings", "white", "rings"}));
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(std::memcmp(seen[0]->pixels, seen[1]->pixels, static_cast<std::size_t>(seen[0]->pitch) * 480), 0);
}

TEST_F(WindowFrontEndTest, OpeningLeavesTheComposeSettingAsItWas) {
  for (const char* players : {"", "/home/player/.XCompose"}) {
    SCOPED_TRACE(players);
    if (*players != '\0') setenv("XCOMPOSEFILE", players, 1);
    else unsetenv("XCOMPOSEFILE");
    {
      WindowFrontEnd window(log_, window_options());
      ASSERT_EQ(window.open(), 0);
      const char* now = std::getenv("XCOMPOSEFILE");
      EXPECT_EQ(std::string(now != nullptr ? now : ""), players);
    }
  }
  unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace engine::test_support

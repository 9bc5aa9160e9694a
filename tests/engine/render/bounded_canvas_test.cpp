// The software window's picture drawn at no more than the canvas's size and
// carried onto the window's surface: copied one to one up to the canvas's
// size, scaled beyond it, and only where the frame changed.
#include "engine/render/bounded_canvas.h"

#include <string>

#include "engine/render/quad.h"
#include "tests/engine/render/render_test_support.h"

namespace {

using namespace engine;
using namespace engine::test_support;

struct Size {
  const char* name;
  int width, height;
  bool scaled;
  friend void PrintTo(const Size& c, std::ostream* os) { *os << c.name; }
};

class BoundedCanvasTest : public RenderTest, public testing::WithParamInterface<Size> {
 protected:
  BoundedCanvasTest() {
    image("back", "white", {0, 0}, {700, 1200}, {0.3f, 0.3f, 0.3f, 1});
    image("left", "white", {-150, 200}, {120, 120}, {1, 0, 0, 1});
    image("spinner", "white", {150, -300}, {80, 80}, {0, 1, 0.5f, 1}).set_rotation(20);
    SceneObject& words = engine_.create_object("words");
    words.set_local_position({0, 450, 0});
    words.set_size({500, 80});
    words.add_label().text = "$ 12";
  }

  RendererOptions bar_options() const {
    RendererOptions o = options();
    o.bar_color = {0.1f, 0.5f, 0.2f, 1};
    return o;
  }

  // What a window on the software path holds: the canvas drawn on the
  // bounded canvas's surface, the window's own surface as the output.
  struct Window {
    Window(Log& log, const RendererOptions& options, int width, int height)
        : bounded(SDL_PIXELFORMAT_RGBA32, to_sdl(options.bar_color)),
          sdl(SDL_CreateSoftwareRenderer(bounded.drawing_surface())),
          scene(sdl.get(), log, options),
          painter(sdl.get(), log, options),
          retained(sdl.get(), scene, painter),
          output(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {}
    const std::vector<SDL_Rect>& compose(const Engine& engine) {
      return bounded.compose(retained, engine, nullptr, *output);
    }
    BoundedCanvas bounded;
    RendererPtr sdl;
    Renderer scene;
    OverlayPainter painter;
    RetainedCanvas retained;
    SurfacePtr output;
  };

  // The frame as it should show: drawn whole at the window's size, or at the
  // canvas's and scaled up into the letterbox, bars around.
  SurfacePtr expected(int width, int height, bool scaled) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!scaled) {
      OffscreenCanvas whole(log_, bar_options(), width, height);
      SDL_BlitSurface(const_cast<SDL_Surface*>(&whole.draw(engine_)), nullptr, out.get(), nullptr);
      return out;
    }
    OffscreenCanvas canvas_sized(log_, bar_options(), 720, 1280);
    const SDL_Color bars = to_sdl(bar_options().bar_color);
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, bars.r, bars.g, bars.b, 255));
    const SDL_Surface& drawn = canvas_sized.draw(engine_);
    SurfaceScale().scale(drawn, {0, 0, 720, 1280}, *out, Letterbox::fit(static_cast<float>(width), static_cast<float>(height)).pixels());
    return out;
  }

  static int far_off(const SDL_Surface& a, const SDL_Surface& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) n += near(pixel_at(a, x, y), pixel_at(b, x, y), 2) ? 0 : 1;
    return n;
  }
};

TEST_P(BoundedCanvasTest, TheWindowShowsTheFrameAtItsSizeAndOnlyChangesAreCarried) {
  const Size& size = GetParam();
  Window window(log_, bar_options(), size.width, size.height);
  const SDL_Point drawn = BoundedCanvas::drawing_size(size.width, size.height);
  if (size.scaled) {
    EXPECT_EQ((std::pair{drawn.x, drawn.y}), (std::pair{720, 1280})) << "never more than the canvas's pixels";
  } else {
    const SDL_Rect place = Letterbox::fit(static_cast<float>(size.width), static_cast<float>(size.height)).pixels();
    EXPECT_EQ((std::pair{drawn.x, drawn.y}), (std::pair{place.w, place.h})) << "the canvas's pixels in the window";
  }
  const std::vector<SDL_Rect> first = window.compose(engine_);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ((std::pair{first[0].w, first[0].h}), (std::pair{size.width, size.height})) << "the first frame whole";
  EXPECT_EQ(far_off(*window.output, *expected(size.width, size.height, size.scaled)), 0);
  EXPECT_TRUE(window.compose(engine_).empty()) << "nothing changed, nothing to show";

  engine_.find("left")->set_local_position({-120, 150, 0});
  engine_.find("spinner")->set_rotation(55);
  const std::vector<SDL_Rect> shown = window.compose(engine_);
  ASSERT_FALSE(shown.empty());
  long long pixels = 0;
  for (const SDL_Rect& r : shown) pixels += static_cast<long long>(r.w) * r.h;
  EXPECT_LT(pixels, static_cast<long long>(size.width) * size.height / 4) << "only the changes go to the window";
  EXPECT_EQ(far_off(*window.output, *expected(size.width, size.height, size.scaled)), 0);

  // A new surface (a resized window) has lost its pixels: all of it again.
  window.output.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
  const std::vector<SDL_Rect> again = window.compose(engine_);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ((std::pair{again[0].w, again[0].h}), (std::pair{size.width, size.height}));
  EXPECT_EQ(far_off(*window.output, *expected(size.width, size.height, size.scaled)), 0);
}

// Sizes whose letterbox falls on whole pixels: drawn one to one, the frame
// is the screenshot of that size exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, BoundedCanvasTest,
                         testing::Values(Size{"Small", 360, 640, false}, Size{"BarsAtTheSides", 640, 480, false},
                                         Size{"TheCanvasOwn", 720, 1280, false}, Size{"Twice", 1440, 2560, true},
                                         Size{"LargerWithBars", 1500, 1600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

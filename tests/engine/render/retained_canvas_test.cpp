// The window keeps its picture between frames and redraws only what changed:
// after any change, the kept picture must be what a whole redraw gives.
#include "engine/render/retained_canvas.h"

#include <functional>
#include <string>
#include <tuple>

#include "tests/engine/render/render_test_support.h"

namespace {

using namespace engine;
using namespace engine::test_support;

constexpr int kWidth = 360, kHeight = 640;

// A panel over the canvas's lower part, for overlays coming and going.
class PanelLayer final : public OverlayLayer {
 public:
  void draw(OverlayPainter& painter) override { painter.fill({-200, -500, 200, -300}, {0.2f, 0.4f, 0.9f, 0.8f}); }
  bool press(Vec2) override { return false; }
  bool release(Vec2) override { return false; }
  bool back() override { return false; }
  std::string covering(Vec2) const override { return ""; }
};

class RetainedCanvasTest : public RenderTest {
 public:
  using RenderTest::engine_;
  using RenderTest::image;

  // In place: the canvas is told the surface it draws on, as in a software
  // window; else it keeps its picture in a texture, as on a GPU.
  explicit RetainedCanvasTest(bool in_place = true)
      : in_place_(in_place),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        sdl_(SDL_CreateSoftwareRenderer(surface_.get())),
        scene_(sdl_.get(), log_, options()),
        painter_(sdl_.get(), log_, options()),
        retained_(sdl_.get(), scene_, painter_, in_place ? surface_.get() : nullptr) {
    image("back", "white", {0, 0}, {700, 1200}, {0.3f, 0.3f, 0.3f, 1});
    image("left", "white", {-150, 200}, {120, 120}, {1, 0, 0, 1});
    image("right", "white", {-100, 220}, {120, 120}, {0, 1, 0, 1});
    SceneObject& bar = image("bar", "white", {0, -100}, {400, 40}, {1, 1, 0, 1});
    bar.image()->fill_method = FillMethod::horizontal;
    bar.image()->set_fill_amount(0.5f);
    SceneObject& words = engine_.create_object("words");
    words.set_local_position({0, 450, 0});
    words.set_size({500, 80});
    words.add_label().text = "$ 12";
    image("spinner", "white", {150, -300}, {80, 80}, {1, 1, 1, 1}).set_rotation(20);
  }

  // The kept picture, as presented.
  const SDL_Surface& shown() { return *surface_; }
  // Compares the retained picture with a whole redraw of the same frame: in
  // place, the screenshot's; else one through SDL's calls alone.
  void expect_same_as_whole_redraw(OverlayLayer* overlays) {
    const SDL_Surface& whole = in_place_ ? canvas(kWidth, kHeight).draw(engine_, overlays) : drawn_by_sdl(overlays);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (!near(pixel_at(shown(), x, y), pixel_at(whole, x, y), 2)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels that a whole redraw draws otherwise";
  }
  SceneObject& named(const char* name) { return *engine_.find(name); }

  const SDL_Surface& drawn_by_sdl(OverlayLayer* overlays) {
    reference_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(reference_.get()));
    {
      Renderer scene(sdl.get(), log_, options());
      OverlayPainter painter(sdl.get(), log_, options());
      scene.draw(engine_);
      if (overlays != nullptr) painter.paint(*overlays);
      SDL_RenderPresent(sdl.get());
    }
    return *reference_;
  }

  bool in_place_;
  SurfacePtr reference_;
  SurfacePtr surface_;
  RendererPtr sdl_;
  Renderer scene_;
  OverlayPainter painter_;
  RetainedCanvas retained_;
  PanelLayer panel_;
};

TEST_F(RetainedCanvasTest, AFrameWithNothingChangedIsNeitherDrawnNorPresented) {
  EXPECT_TRUE(retained_.compose(engine_, nullptr));
  EXPECT_EQ(retained_.counts().whole, 1u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(retained_.compose(engine_, nullptr));
  EXPECT_EQ(retained_.counts().unchanged, 3u);
  expect_same_as_whole_redraw(nullptr);
  // The output lost its pixels: drawn again although nothing changed.
  retained_.invalidate();
  EXPECT_TRUE(retained_.compose(engine_, nullptr));
  EXPECT_EQ(retained_.counts().whole, 2u);
}

struct Change {
  friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(RetainedCanvasTest&)> apply;
  bool overlays = false;
};

class RetainedCanvasChanges : public RetainedCanvasTest, public testing::WithParamInterface<std::tuple<Change, bool>> {
 public:
  RetainedCanvasChanges() : RetainedCanvasTest(std::get<1>(GetParam())) {}
  const Change& change() const { return std::get<0>(GetParam()); }
};

TEST_P(RetainedCanvasChanges, OnlyPartsAreRedrawnAndThePictureMatchesAWholeRedraw) {
  ASSERT_TRUE(retained_.compose(engine_, nullptr));
  change().apply(*this);
  OverlayLayer* overlays = change().overlays ? &panel_ : nullptr;
  const std::uint64_t before = retained_.counts().pixels;
  EXPECT_TRUE(retained_.compose(engine_, overlays));
  EXPECT_EQ(retained_.counts().partial, 1u) << "a small change redraws parts, not the whole output";
  EXPECT_LT(retained_.counts().pixels - before, static_cast<std::uint64_t>(kWidth * kHeight / 2));
  expect_same_as_whole_redraw(overlays);
  // And back at rest.
  EXPECT_FALSE(retained_.compose(engine_, overlays));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetainedCanvasChanges,
    testing::Combine(testing::Values(
        Change{"Moved", [](auto& t) { t.named("left").set_local_position({-120, 150, 0}); }},
        Change{"Tinted", [](auto& t) { t.named("right").image()->tint = {0, 0, 1, 1}; }},
        Change{"Filled", [](auto& t) { t.named("bar").image()->set_fill_amount(0.8f); }},
        Change{"Relabelled", [](auto& t) { t.named("words").label()->text = "$ 13"; }},
        Change{"Turned", [](auto& t) { t.named("spinner").set_rotation(65); }},
        Change{"Hidden", [](auto& t) { t.named("right").set_active(false); }},
        Change{"Destroyed", [](auto& t) { t.engine_.destroy(&t.named("left")); }},
        Change{"Added", [](auto& t) { t.image("pop", "white", {100, 300}, {60, 60}, {1, 0, 1, 1}); }},
        // The green square moves under the backdrop (at the origin, so it stays
        // put) and is drawn before the red one: the same calls in a new order.
        Change{"Reordered", [](auto& t) { t.named("right").set_parent(&t.named("back")); }},
        Change{"OverlayShown", [](auto&) {}, true}),
        testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "InPlace" : "InATexture");
    });

class RetainedCanvasModes : public RetainedCanvasTest, public testing::WithParamInterface<bool> {
 public:
  RetainedCanvasModes() : RetainedCanvasTest(GetParam()) {}
};

// Frame after frame of a turning picture: the calls under it settle into the
// kept still part, and every frame still matches a whole redraw.
TEST_P(RetainedCanvasModes, ATurningPictureOverAStillPartStaysRight) {
  ASSERT_TRUE(retained_.compose(engine_, nullptr));
  for (int frame = 1; frame <= 5; ++frame) {
    named("spinner").set_rotation(20.0f + 13.5f * static_cast<float>(frame));
    ASSERT_TRUE(retained_.compose(engine_, nullptr));
    SCOPED_TRACE("frame " + std::to_string(frame));
    expect_same_as_whole_redraw(nullptr);
  }
  EXPECT_GE(retained_.counts().partial, 3u);
}

// A picture that shows only in one corner of itself: its calls' bounds keep
// to that corner, turned and mirrored with it, and still cover every pixel
// it changes.
TEST_P(RetainedCanvasModes, APictureShowingInACornerIsRedrawnWhereItShows) {
  write_svg("corner", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      R"(<rect x="5" y="5" width="30" height="20" fill="#ff8000"/></svg>)");
  content_.sizes["corner"] = {100, 100};
  SceneObject& corner = image("corner", "corner", {60, -420}, {220, 220});
  ASSERT_TRUE(retained_.compose(engine_, nullptr));
  for (int frame = 1; frame <= 6; ++frame) {
    corner.set_rotation(25.0f * static_cast<float>(frame));
    corner.set_local_position({60.0f + 7.0f * static_cast<float>(frame), -420, 0});
    corner.set_local_scale({frame % 2 == 0 ? -1.0f : 1.0f, frame % 3 == 0 ? -1.0f : 1.0f, 1});
    ASSERT_TRUE(retained_.compose(engine_, nullptr));
    SCOPED_TRACE("frame " + std::to_string(frame));
    expect_same_as_whole_redraw(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RetainedCanvasModes, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "InPlace" : "InATexture"); });

TEST_F(RetainedCanvasTest, AnOverlayGoingAwayLeavesTheSceneUnderIt) {
  ASSERT_TRUE(retained_.compose(engine_, &panel_));
  EXPECT_TRUE(retained_.compose(engine_, nullptr));
  expect_same_as_whole_redraw(nullptr);
}

TEST_F(RetainedCanvasTest, ChangesAllOverTheOutputRedrawItWhole) {
  ASSERT_TRUE(retained_.compose(engine_, nullptr));
  named("back").image()->tint = {0.5f, 0.1f, 0.1f, 1};
  EXPECT_TRUE(retained_.compose(engine_, nullptr));
  EXPECT_EQ(retained_.counts().whole, 2u);
  expect_same_as_whole_redraw(nullptr);
}

}  // namespace

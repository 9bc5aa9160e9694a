// [Render][Screenshot] A frame written to PNG reads back as what was drawn;
// the test scene here is also the picture in docs/render/test-scene.png.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

// Builds a scene, has it written to a PNG, loads that file again with SDL_image and compares it
// with the canvas or with known colours. The scene goes into the fixture's engine, files go into
// its temporary folder, and failures are looked up in its log. Loaded images are converted to
// RGBA32 before pixel_at reads them, since it assumes four bytes in that order. Other tests cover
// paths that cannot be written and the call that needs no canvas from the fixture.
class ScreenshotTest : public RenderTest {
 protected:
  // A little of everything the renderer does.
  void build_test_scene() {
    // White takes on any tint unchanged, and the dark bar breaks the circle's symmetry so that a
    // turn shows.
    write_svg("badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                       R"(<circle cx="32" cy="32" r="30" fill="#ffffff"/><rect x="24" y="8" width="16" height="48" fill="#202020"/></svg>)");
    // Covers the whole 720 x 1280 canvas. Its colour times 255 is about (31, 36, 51), the value
    // expected below wherever nothing else is drawn.
    image("Backdrop", "", {0, 0}, {720, 1280}, {0.12f, 0.14f, 0.2f, 1});
    SceneObject& title = engine_.create_object("Title");
    title.set_local_position({0, 540, 0});
    title.set_size({680, 100});
    Label& text = title.add_label();
    text.text = "GymTap render test";
    text.font_size = 56;
    text.color = {1, 0.85f, 0.2f, 1};
    for (int i = 0; i < 4; ++i) {
      const Color tints[] = {{1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.4f, 1}, {0.3f, 0.6f, 1, 1}, {1, 1, 1, 0.4f}};
      // Centres fall at -270, -90, 90 and 270, leaving 40 between squares; the last is translucent
      // and lets the backdrop through.
      image("Tinted" + std::to_string(i), "white", {-270.0f + 180 * i, 380}, {140, 140}, tints[i]);
    }
    SceneObject& across = image("BarAcross", "white", {0, 200}, {600, 50}, {0.2f, 0.9f, 0.9f, 1});
    across.image()->fill_method = FillMethod::horizontal;
    across.image()->set_fill_amount(0.5f);
    SceneObject& up = image("BarUp", "white", {-250, -50}, {60, 300}, {0.9f, 0.5f, 0.1f, 1});
    up.image()->fill_method = FillMethod::vertical;
    up.image()->set_fill_amount(0.5f);
    SceneObject& spinner = engine_.create_object("Spinner");
    spinner.set_local_position({50, -50, 0});
    spinner.set_rotation(30);
    image("Badge", "badge", {0, 0}, {180, 180}, {1, 1, 1, 1}, &spinner);
    // Positions of children are relative to the spinner, so its turn carries this one around the
    // badge as well as tilting it.
    image("Orbit", "badge", {160, 0}, {60, 60}, {1, 0.4f, 0.8f, 1}, &spinner);
    image("Missing", "no_such_picture", {250, -50}, {120, 120});
    for (bool interactable : {true, false}) {
      SceneObject& button = image(interactable ? "Play" : "Locked", "", {interactable ? -170.0f : 170.0f, -330},
                                  {300, 110}, {0.25f, 0.7f, 0.3f, 1});
      // The two buttons differ in side, text and this flag only, so they can be compared in the
      // picture.
      button.add_button().set_interactable(interactable);
      Label& label = button.add_label();
      label.text = interactable ? "PLAY" : "LOCKED";
      label.font_size = 44;
      label.color = {1, 1, 1, 1};
    }
    image("Hidden", "white", {0, -500}, {700, 200}, {1, 0, 0, 1}).set_active(false);
    SceneObject& note = engine_.create_object("Note");
    note.set_local_position({0, -520, 0});
    note.set_size({640, 120});
    Label& small = note.add_label();
    small.text = "left aligned, regular weight, wrapped across the width of its rectangle";
    small.font_size = 30;
    small.bold = false;
    small.align = TextAlign::left;
    small.color = {0.8f, 0.8f, 0.85f, 1};
  }
};

TEST_F(ScreenshotTest, PngReadsBackAsTheDrawnFrame) {
  build_test_scene();
  const char* wanted = std::getenv("GYMTAP_TEST_SCENE_PNG");  // set to refresh the docs picture
  // The checks are the same either way; without the variable the file lies in the test's own
  // folder and is removed with it.
  const std::filesystem::path file = wanted != nullptr ? std::filesystem::path(wanted) : dir_ / "scene.png";
  ASSERT_TRUE(canvas().save_png(engine_, file));
  SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_EQ(rgba->w, 720);
  ASSERT_EQ(rgba->h, 1280);
  // Read through canvas_ directly, which is filled by the canvas() call above; it would be null
  // before that.
  const SDL_Surface& drawn = canvas_->surface();
  int differing = 0;
  // Every seventh pixel both ways, 183 x 103 samples. PNG loses nothing, so they must be equal,
  // alpha included.
  for (int y = 0; y < drawn.h; y += 7)
    for (int x = 0; x < drawn.w; x += 7) differing += pixel_at(*rgba, x, y) == pixel_at(drawn, x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0);
  // A few landmarks: the tinted square, the empty half of the bar, the hidden object.
  EXPECT_PRED3(near, pixel_at(*rgba, 90, 260), (Pixel{255, 77, 77, 255}), 3);
  // The canvas has its origin in the middle and y upwards: output (500, 440) is canvas (140, 200),
  // on the bar but right of its filled half.
  EXPECT_PRED3(near, pixel_at(*rgba, 500, 440), (Pixel{31, 36, 51, 255}), 3);
  // This is canvas (0, -500), the centre of the hidden red rectangle.
  EXPECT_PRED3(near, pixel_at(*rgba, 360, 1140), (Pixel{31, 36, 51, 255}), 3);
}

TEST_F(ScreenshotTest, UnwritablePathsFailAndSayWhere) {
  image("Square", "white", {0, 0}, {100, 100});
  // A regular file where a folder is needed stops every user, even one whom permissions would not.
  const std::filesystem::path blocker = dir_ / "file";
  std::ofstream(blocker) << "x";
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"a folder inside a file", blocker / "shot.png"},
      {"a missing folder, which is not made", dir_ / "missing" / "shot.png"},
      // A full disk shows only when the written bytes are flushed.
      {"a full device", "/dev/full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The device exists on Linux but not on every platform.
    if (c.file == "/dev/full" && !std::filesystem::exists(c.file)) continue;
    EXPECT_FALSE(canvas().save_png(engine_, c.file));
    // The log keeps earlier entries, but each path is different, so an older message cannot
    // satisfy this.
    EXPECT_TRUE(log_.contains(c.file.string()));
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

TEST_F(ScreenshotTest, OneShotScreenshotNeedsNoWindow) {
  image("Square", "white", {0, 0}, {100, 100}, {0, 0, 1, 1});
  const auto file = dir_ / "one.png";
  ASSERT_TRUE(screenshot(engine_, file, log_, options(), 360, 640));
  SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded);
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  EXPECT_EQ(rgba->w, 360);
  // The canvas origin falls on the middle of the output at any scale, here (180, 320), well inside
  // the blue square.
  EXPECT_EQ(pixel_at(*rgba, 180, 320), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::test_support

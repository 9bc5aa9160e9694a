// [Render] What the canvas shows for images: tints, fills, hiding, placement
// by the world transform, dimmed buttons and missing pictures.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

using DrawTest = RenderTest;

TEST_F(DrawTest, ImageShowsItsTintIncludingAlpha) {
  struct Case {
    Color tint;
    Pixel expected;  // over the black canvas
  };
  // White at alpha 0.5 over black gives 0.5 * 255 = 127.5, so 128 is expected with a tolerance of
  // 3 for rounding. Alpha 0 leaves the black canvas as it was.
  const Case cases[] = {
      {{1, 0, 0, 1}, {255, 0, 0, 255}},
      {{0, 0.5f, 1, 1}, {0, 128, 255, 255}},
      {{1, 1, 1, 0.5f}, {128, 128, 128, 255}},
      {{0, 1, 0, 0}, {0, 0, 0, 255}},
  };
  SceneObject& square = image("Square", "white", {0, 0}, {200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tint " << c.tint.r << " " << c.tint.g << " " << c.tint.b << " " << c.tint.a);
    // The same object is retinted for each case, so a redraw must also pick up the new tint.
    square.image()->tint = c.tint;
    draw();
    EXPECT_PRED3(near, at({0, 0}), c.expected, 3) << at({0, 0});
    // The square reaches only 100 units from the centre, so x = 150 lies outside it.
    EXPECT_EQ(at({150, 0}), kBlack);
  }
}

TEST_F(DrawTest, ImageWithoutPictureIsAPanelInItsTint) {
  image("Panel", "", {0, 0}, {300, 100}, {0, 1, 0, 1});
  draw();
  // The panel spans 150 units to each side and 50 up and down: (140, 40) is just inside a corner
  // and (0, 60) is 10 units above the top edge.
  EXPECT_EQ(at({140, 40}), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at({0, 60}), kBlack);
}

// One fill setting with two probe points in canvas units, y up.
struct FillCase {
  // GoogleTest finds this friend by argument-dependent lookup and prints the name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  FillMethod method;
  float fill;
  Vec2 shown;   // a point that must stay white
  Vec2 hidden;  // a point that must be cut away
};

class FillTest : public RenderTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, OnlyTheFilledPartIsDrawn) {
  const FillCase& c = GetParam();
  SceneObject& bar = image("Bar", "white", {0, 0}, {400, 400});
  bar.image()->fill_method = c.method;
  bar.image()->set_fill_amount(c.fill);
  draw();
  EXPECT_EQ(at(c.shown), kWhite);
  EXPECT_EQ(at(c.hidden), kBlack);
}

// The bar spans -200 to 200 on both axes. A quarter fill therefore ends at -200 + 0.25 * 400 =
// -100, between the probes at -150 and -50. In the full and no-method cases nothing is cut, so the
// hidden probe lies just outside the bar.
INSTANTIATE_TEST_SUITE_P(
    Render, FillTest,
    testing::Values(FillCase{"HorizontalHalfShowsLeft", FillMethod::horizontal, 0.5f, {-100, 0}, {100, 0}},
                    FillCase{"HorizontalQuarter", FillMethod::horizontal, 0.25f, {-150, 100}, {-50, 100}},
                    FillCase{"VerticalHalfShowsBottom", FillMethod::vertical, 0.5f, {0, -100}, {0, 100}},
                    FillCase{"VerticalQuarter", FillMethod::vertical, 0.25f, {100, -150}, {100, -50}},
                    FillCase{"VerticalFull", FillMethod::vertical, 1.0f, {0, 190}, {0, 210}},
                    FillCase{"NoFillMethodIgnoresAmount", FillMethod::none, 0.3f, {150, 150}, {250, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A filled bar cuts the picture; it never squeezes the whole picture into the filled part.
TEST_F(DrawTest, FillCutsThePictureInsteadOfSqueezingIt) {
  write_svg("split_x", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       R"(<rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/></svg>)");
  // SVG y runs downwards, so the rectangle at y = 5 is the lower half. It is red because a
  // vertical fill keeps the bottom.
  write_svg("split_y", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       R"(<rect width="10" height="5" fill="#0000ff"/><rect y="5" width="10" height="5" fill="#ff0000"/></svg>)");
  SceneObject& across = image("Across", "split_x", {0, 300}, {400, 200});
  across.image()->fill_method = FillMethod::horizontal;
  across.image()->set_fill_amount(0.5f);
  SceneObject& up = image("Up", "split_y", {0, -300}, {200, 400});
  up.image()->fill_method = FillMethod::vertical;
  up.image()->set_fill_amount(0.5f);
  draw();
  // The kept halves are the red halves of each picture, all the way to the cut.
  for (float x : {-190.0f, -100.0f, -10.0f}) EXPECT_EQ(at({x, 300}), (Pixel{255, 0, 0, 255})) << x;
  // The picture spans y from -500 to -100, so a half fill cuts at -300. Squeezing the whole
  // picture into that half would put blue at -310; the horizontal probe at x = -10 catches the
  // same mistake.
  for (float y : {-490.0f, -400.0f, -310.0f}) EXPECT_EQ(at({0, y}), (Pixel{255, 0, 0, 255})) << y;
  // Ten units past each cut the canvas must be black; blue here would mean the other half was
  // drawn.
  EXPECT_EQ(at({10, 300}), kBlack);
  EXPECT_EQ(at({0, -290}), kBlack);
}

TEST_F(DrawTest, HiddenObjectsAndDisabledImagesAreNotDrawn) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& child)> hide;
  };
  const Case cases[] = {
      {"object inactive", [](SceneObject&, SceneObject& child) { child.set_active(false); }},
      {"parent inactive", [](SceneObject& parent, SceneObject&) { parent.set_active(false); }},
      {"image switched off", [](SceneObject&, SceneObject& child) { child.image()->enabled = false; }},
      {"bar emptied",
       [](SceneObject&, SceneObject& child) {
         // The method has to be set as well, since an image with FillMethod::none ignores its fill
         // amount.
         child.image()->fill_method = FillMethod::horizontal;
         child.image()->set_fill_amount(0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own pair, because hiding leaves the objects altered.
    SceneObject& parent = engine_.create_object("Parent");
    SceneObject& child = image("Child", "white", {0, 0}, {200, 200}, {1, 1, 1, 1}, &parent);
    draw();
    // Seeing the child first proves that the black pixel afterwards comes from hiding it, not from
    // a picture that never showed.
    ASSERT_EQ(at({0, 0}), kWhite);
    c.hide(parent, child);
    draw();
    EXPECT_EQ(at({0, 0}), kBlack);
    engine_.destroy(&parent);
  }
}

struct PlacementCase {
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Vec3 parent_position, parent_scale;
  float parent_rotation;
  Vec3 child_position;
  float child_rotation;
  Vec2 child_size;
  Vec2 expected_centre;  // worked out by hand: y up, rotation anticlockwise
};

class PlacementTest : public RenderTest, public testing::WithParamInterface<PlacementCase> {};

// Every sampled pixel is white exactly where the engine's own map (the one
// hit testing inverts) puts the child's rectangle.
TEST_P(PlacementTest, DrawsWhereTheWorldTransformPutsTheObject) {
  const PlacementCase& c = GetParam();
  SceneObject& parent = engine_.create_object("Parent");
  parent.set_local_position(c.parent_position);
  parent.set_local_scale(c.parent_scale);
  parent.set_rotation(c.parent_rotation);
  SceneObject& child = image("Child", "white", {c.child_position.x, c.child_position.y}, c.child_size, {1, 1, 1, 1}, &parent);
  child.set_rotation(c.child_rotation);
  draw();
  EXPECT_EQ(at(c.expected_centre), kWhite);
  // The point mirrored across the x axis must be black, which catches a flipped y axis. With a
  // centre at y = 0 both points are the same, so white is right there.
  EXPECT_EQ(at({c.expected_centre.x, -c.expected_centre.y}), c.expected_centre.y == 0 ? kWhite : kBlack);

  // The transform takes the child's local points to the canvas. Inverting it for each sample tells
  // whether that sample belongs inside the rectangle, whatever the rotation, mirroring or shear.
  const Affine2D world = child.world_transform();
  // Samples closer to an edge than this are not checked, as a filtered edge pixel may be neither
  // black nor white.
  const float margin = 3;  // units: edges are filtered
  int checked = 0;
  // The grid stays inside the 720 by 1280 canvas, whose edges are at 360 and 640 units from the
  // centre.
  for (float y = -600; y <= 600; y += 10)
    for (float x = -350; x <= 350; x += 10) {
      Vec2 local;
      ASSERT_TRUE(world.invert_point({x, y}, local));
      // Distance outside the rectangle, measured back in canvas units.
      const float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
      // Negative means inside, positive outside. With a child 40 wide under a parent scaled by 2,
      // local x = 15 gives (15 - 20) * 2 = -10, well inside the margin. Scaling by sx keeps the
      // margin in canvas units along the child's own axis.
      const float dx = (std::fabs(local.x) - c.child_size.x / 2) * sx;
      const float dy = (std::fabs(local.y) - c.child_size.y / 2) * sy;
      if (dx < -margin && dy < -margin) {
        ASSERT_EQ(at({x, y}), kWhite) << "inside at " << x << ", " << y;
        ++checked;
      } else if (dx > margin || dy > margin) {
        ASSERT_EQ(at({x, y}), kBlack) << "outside at " << x << ", " << y;
      }
    }
  // Guards against a pass in which hardly any inside point was tested. An unrotated 60 by 60
  // square gives 5 * 5 = 25 samples.
  EXPECT_GT(checked, 10);
}

// Centres follow from scale, then rotation, then offset of the parent: a quarter turn takes (200,
// 0) to (0, 200), a scale of 2 gives 100 + 2 * 50 = 200, and the mirror takes x = 150 to -150.
INSTANTIATE_TEST_SUITE_P(
    Render, PlacementTest,
    testing::Values(
        PlacementCase{"UpIsUp", {}, {1, 1, 1}, 0, {100, 200, 0}, 0, {60, 60}, {100, 200}},
        PlacementCase{"RelativeToParent", {-200, 100, 0}, {1, 1, 1}, 0, {50, 50, 0}, 0, {60, 60}, {-150, 150}},
        PlacementCase{"ParentRotationTurnsAnticlockwise", {}, {1, 1, 1}, 90, {200, 0, 0}, 0, {60, 60}, {0, 200}},
        PlacementCase{"ParentScaleScalesOffsetAndSize", {100, 0, 0}, {2, 2, 1}, 0, {50, 0, 0}, 0, {40, 40}, {200, 0}},
        PlacementCase{"RotatedBar", {}, {1, 1, 1}, 0, {0, 150, 0}, 30, {300, 20}, {0, 150}},
        PlacementCase{"MirroredParent", {0, -100, 0}, {-1, 1, 1}, 0, {150, 0, 0}, 20, {200, 40}, {-150, -100}},
        PlacementCase{"ShearFromRotatedChildOfStretchedParent", {0, 0, 0}, {2, 1, 1}, 0, {0, 200, 0}, 45, {100, 100}, {0, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, NonInteractableButtonIsDimmed) {
  SceneObject& square = image("Button", "white", {0, 0}, {200, 200});
  Button& button = square.add_button();
  draw();
  EXPECT_EQ(at({0, 0}), kWhite);
  button.set_interactable(false);
  draw();
  const Pixel dim = at({0, 0});
  // The bounds leave the exact strength of the dimming open, while equal channels require that
  // white turns to a neutral grey.
  EXPECT_LT(dim.r, 200);
  EXPECT_GT(dim.r, 60);
  EXPECT_TRUE(dim.r == dim.g && dim.g == dim.b) << dim;
  button.set_interactable(true);
  draw();
  EXPECT_EQ(at({0, 0}), kWhite);
}

TEST_F(DrawTest, MissingOrBrokenPictureDrawsAPlaceholderAndLogsOnce) {
  struct Case {
    const char* picture;
    const char* file_text;  // null: no file at all
  };
  // Three ways to have no usable picture: no file, text that is not SVG, and a valid SVG with
  // nothing in it.
  const Case cases[] = {{"absent", nullptr},
                        {"garbage", "this is not a picture"},
                        {"empty_svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    if (c.file_text != nullptr) write_svg(c.picture, c.file_text);
    // Cleared per case, so the count below covers this picture's lines only.
    log_.clear_lines();
    SceneObject& o = image("Broken", c.picture, {0, 0}, {300, 200});
    // Three draws but one expected mention, so the failure must be remembered between frames.
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_EQ(at({0, 60}), (Pixel{255, 0, 255, 255}));
    const std::string file = (dir_ / "pictures" / (std::string(c.picture) + ".svg")).string();
    int mentions = 0;
    for (const auto& line : log_.lines()) mentions += line.find(file) != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1);
    // The next case draws at the same place, so this object has to go first.
    engine_.destroy(&o);
  }
}

struct SharpnessCase {
  friend void PrintTo(const SharpnessCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
  int width, height;
};
class SharpnessTest : public RenderTest, public testing::WithParamInterface<SharpnessCase> {};

// A 10-unit picture drawn 400 units wide is rasterised at its screen size: an
// edge inside it stays a step, where an enlarged small texture would blur it
// across many pixels.
TEST_P(SharpnessTest, PicturesAreRasterisedAtTheirScreenSize) {
  write_svg("half", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                    R"(<rect width="5" height="10" fill="#ffffff"/></svg>)");
  image("Half", "half", {0, 0}, {400, 400});
  const SDL_Surface& surface = draw(GetParam().width, GetParam().height);
  // The canvas centre is also the picture's inner edge, where white meets the black canvas. At
  // 1440 by 2560 the picture is 800 pixels wide, so a 10-pixel texture stretched to that size
  // would still be grey three pixels from the edge.
  const Vec2 edge = canvas_->letterbox().to_output({0, 0});
  const int x = static_cast<int>(std::lround(edge.x)), y = static_cast<int>(edge.y);
  EXPECT_GT(pixel_at(surface, x - 3, y).r, 240);
  EXPECT_LT(pixel_at(surface, x + 2, y).r, 15);
}

// Half, equal to and twice the canvas size, so the picture covers 200, 400 and 800 pixels.
INSTANTIATE_TEST_SUITE_P(Render, SharpnessTest,
                         testing::Values(SharpnessCase{360, 640}, SharpnessCase{720, 1280}, SharpnessCase{1440, 2560}));

TEST_F(DrawTest, PicturesAreRasterisedOncePerSizeStep) {
  SceneObject& square = image("Square", "white", {0, 0}, {200, 200});
  draw();
  // Taken after the first draw, so the baseline already includes the initial rasterisation.
  const auto first = canvas_->renderer().pictures().rasterisations();
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_EQ(canvas_->renderer().pictures().rasterisations(), first);
  square.set_local_scale({2, 2, 1});
  draw();
  // Doubling the scale needs exactly one more rasterisation, for the larger size.
  EXPECT_EQ(canvas_->renderer().pictures().rasterisations(), first + 1);
  square.set_local_scale({1, 1, 1});
  draw();
  // Returning to the old size adds none, so what was rasterised earlier must still be there to
  // use.
  EXPECT_EQ(canvas_->renderer().pictures().rasterisations(), first + 1);
}

}  // namespace
}  // namespace engine::test_support

// [Render] Labels: text drawn in its colour inside its object's rectangle,
// aligned, re-rendered only when the text or its size changes.
#include <gtest/gtest.h>

#include "engine/render/render_error.h"
#include "engine/render/text_fit.h"
#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

// The starting bounds are inverted, so the first matching pixel replaces all four. With no match
// they keep these values, so check count before trusting them.
struct Ink {
  int count = 0;
  int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
};

// Output pixels close to a colour, and where they lie.
Ink find_ink(const SDL_Surface& surface, Pixel colour) {
  // With a tolerance of 40, faint edge pixels blended into the black canvas do not count, so the
  // bounds can sit slightly inside the drawn glyphs.
  Ink ink;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x)
      if (near(pixel_at(surface, x, y), colour, 40)) {
        ++ink.count;
        ink.min_x = std::min(ink.min_x, x);
        ink.max_x = std::max(ink.max_x, x);
        ink.min_y = std::min(ink.min_y, y);
        ink.max_y = std::max(ink.max_y, y);
      }
  return ink;
}

class LabelTest : public RenderTest {
 protected:
  // Makes an object at the top of the scene with its position in canvas units, y up, and returns
  // it so that a test can change the label between draws.
  SceneObject& label(const std::string& text, Vec2 position, Vec2 size, Color colour, float font_size = 60) {
    SceneObject& o = engine_.create_object("Label");
    o.set_local_position({position.x, position.y, 0});
    o.set_size(size);
    Label& l = o.add_label();
    l.text = text;
    l.color = colour;
    l.font_size = font_size;
    return o;
  }
};

TEST_F(LabelTest, TextShowsInItsColourInsideItsRectangle) {
  // Canvas y 300 is 640 - 300 = 340 pixels from the top at the default output size, and half the
  // height of 120 either way gives 280..400.
  label("HELLO 123", {0, 300}, {600, 120}, {0, 1, 0, 1});
  const SDL_Surface& surface = draw();
  const Ink ink = find_ink(surface, {0, 255, 0, 255});
  EXPECT_GT(ink.count, 500);
  // The rectangle spans x 60..660 and y 280..400 in output pixels.
  EXPECT_GE(ink.min_x, 60);
  EXPECT_LE(ink.max_x, 660);
  EXPECT_GE(ink.min_y, 280);
  EXPECT_LE(ink.max_y, 400);
  // About as tall as its font size says: capitals are about 0.73 em.
  EXPECT_NEAR(ink.max_y - ink.min_y, 0.73 * 60, 8);
}

TEST_F(LabelTest, AlignmentPlacesTextAtTheEdgeOrCentre) {
  struct Case {
    TextAlign align;
    const char* name;
  };
  SceneObject& o = label("Gym", {0, 0}, {600, 100}, {1, 1, 0, 1});
  for (const Case& c : {Case{TextAlign::left, "left"}, Case{TextAlign::center, "center"}, Case{TextAlign::right, "right"}}) {
    SCOPED_TRACE(c.name);
    o.label()->align = c.align;
    const Ink ink = find_ink(draw(), {255, 255, 0, 255});
    ASSERT_GT(ink.count, 100);
    // The rectangle spans x 60..660 on the 720-pixel canvas.
    if (c.align == TextAlign::left) {
      // Ink need not start exactly at the edge, since glyphs carry some blank space at their
      // sides; 8 pixels allow for that.
      EXPECT_NEAR(ink.min_x, 60, 8);
    } else if (c.align == TextAlign::right) {
      EXPECT_NEAR(ink.max_x, 660, 8);
    } else {
      // Compares the middle of the ink with the middle of the canvas, so the text's own width does
      // not matter.
      EXPECT_NEAR((ink.min_x + ink.max_x) / 2.0, 360, 4);
    }
  }
}

TEST_F(LabelTest, LongTextWrapsInsideItsWidth) {
  label("one two three four five six seven", {0, 0}, {300, 400}, {1, 1, 1, 1}, 40);
  const Ink ink = find_ink(draw(), kWhite);
  ASSERT_GT(ink.count, 100);
  // The rectangle is 300 wide around x 360, which gives 210..510.
  EXPECT_GE(ink.min_x, 210);
  EXPECT_LE(ink.max_x, 510);
  // Capitals at size 40 are about 29 pixels tall, so a single line stays far below 80.
  EXPECT_GT(ink.max_y - ink.min_y, 80);  // more than one line
}

// A label that declares its box keeps one line and shrinks into the box,
// whatever the text; a short text keeps its font size.
TEST_F(LabelTest, FittedLabelShrinksOntoOneLineInsideItsBox) {
  struct Case {
    const char* text;
    bool shrinks;
  };
  // The box spans x 260..460 and y 610..670 in output pixels.
  SceneObject& o = label("", {0, 0}, {200, 60}, {1, 1, 1, 1}, 40);
  o.label()->fit = true;
  for (const Case& c : {Case{"$ 12", false}, Case{"$ 2147483647", true}, Case{"one two three four five six", true}}) {
    SCOPED_TRACE(c.text);
    o.label()->text = c.text;
    const Ink ink = find_ink(draw(), kWhite);
    ASSERT_GT(ink.count, 50);
    EXPECT_GE(ink.min_x, 260);
    EXPECT_LE(ink.max_x, 460);
    EXPECT_GE(ink.min_y, 610);
    EXPECT_LE(ink.max_y, 670);
    // One line: never taller than the capitals of the declared size; shrunk
    // text is visibly shorter, a short one keeps its size.
    const int tall = ink.max_y - ink.min_y;
    // 0.73 * 40 is 29.2. Shrunk text must be under 23.2 pixels tall and unshrunk text within
    // 23.2..35.2, so no height passes as both.
    if (c.shrinks) EXPECT_LT(tall, 0.73 * 40 - 6);
    else EXPECT_NEAR(tall, 0.73 * 40, 6);
  }
}

TEST(TextFitTest, LargestSizeWhoseLineFitsTheBox) {
  // A line 0.6 em wide per letter, 1.2 em tall.
  auto measure_of = [](int letters) {
    // A made-up font replaces real text measuring, so the expected sizes can be worked out by
    // hand. Both measures are cut down to whole pixels.
    return [letters](int px) { return LineSize{static_cast<int>(letters * px * 0.6), static_cast<int>(px * 1.2)}; };
  };
  struct Case {
    const char* name;
    // Ten letters take 6 pixels of width per pixel of size, so a box 120 wide allows 20. A box 36
    // high allows 36 / 1.2 = 30. When even size 1 is too big, as with 100 letters needing 60
    // pixels in a box of 3, the answer is still 1.
    int letters, wanted, box_w, box_h, want;
  } cases[] = {
      {"fits at its size", 4, 30, 200, 60, 30},
      {"too wide", 10, 40, 120, 100, 20},
      {"too tall", 2, 50, 500, 36, 30},
      {"fits nothing", 100, 40, 3, 3, 1},
      {"a size of 1 stays", 5, 1, 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int got = fit_font_pixels(c.wanted, c.box_w, c.box_h, measure_of(c.letters));
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(LabelTest, ColourChangeReusesTheTextureButNewTextOrSizeRendersAgain) {
  SceneObject& o = label("Score 1", {0, 0}, {600, 100}, {1, 0, 0, 1});
  draw();
  // Held by reference, so the later renders() calls read the current count and not a copy from
  // this point.
  const auto& texts = canvas_->renderer().texts();
  const auto first = texts.renders();
  // The blue ink proves that the new colour is shown, while the unchanged count proves that the
  // text was not rendered again for it.
  o.label()->color = {0, 0, 1, 1};
  EXPECT_GT(find_ink(draw(), {0, 0, 255, 255}).count, 100);
  EXPECT_EQ(texts.renders(), first);
  o.label()->text = "Score 2";
  draw();
  EXPECT_EQ(texts.renders(), first + 1);
  // The text is the same but now covers 1.5 times the pixels, which calls for a new render.
  o.set_local_scale({1.5f, 1.5f, 1});
  draw();
  EXPECT_EQ(texts.renders(), first + 2);
}

TEST_F(LabelTest, SwitchedOffOrHiddenLabelDrawsNothing) {
  SceneObject& o = label("Hidden", {0, 0}, {600, 100}, {1, 1, 1, 1});
  o.label()->enabled = false;
  EXPECT_EQ(find_ink(draw(), kWhite).count, 0);
  // Switched back on first, so the second check depends on the inactive object alone.
  o.label()->enabled = true;
  o.set_active(false);
  EXPECT_EQ(find_ink(draw(), kWhite).count, 0);
}

TEST_F(LabelTest, LabelOfNonInteractableButtonIsDimmed) {
  SceneObject& o = label("PLAY", {0, 0}, {600, 100}, {1, 1, 1, 1}, 80);
  o.add_button().set_interactable(false);
  const SDL_Surface& surface = draw();
  // No pixel may stay near full white; the grey accepted below is within 40 of 140, too far from
  // white to be counted here.
  EXPECT_EQ(find_ink(surface, kWhite).count, 0);
  EXPECT_GT(find_ink(surface, {140, 140, 140, 255}).count, 200);
}

TEST(LabelFontsTest, MissingFontFailsNamingTheFileAndFolders) {
  Log log;
  // Locals are destroyed in reverse order, so the SDL renderer goes before the surface it draws
  // into. Keep the surface declared first.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  RendererOptions options;
  options.font_dirs = {"/nonexistent/fonts", "/also/missing"};
  try {
    // The constructor itself has to throw. Reaching the next line means that the missing fonts
    // went unnoticed.
    Renderer renderer(sdl.get(), log, options);
    FAIL() << "a renderer without fonts was made";
  } catch (const RenderError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("DejaVuSans"), std::string::npos) << message;
    EXPECT_NE(message.find("/nonexistent/fonts"), std::string::npos) << message;
    EXPECT_NE(message.find("/also/missing"), std::string::npos) << message;
  }
}

TEST(LabelFontsTest, UnreadableFontFailsNamingTheFile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("gymtap-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Both font files exist, so the search succeeds and the failure has to come from opening them.
  std::ofstream(dir / "DejaVuSans.ttf") << "not a font";
  std::ofstream(dir / "DejaVuSans-Bold.ttf") << "not a font";
  Log log;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  RendererOptions options;
  options.font_dirs = {dir};
  EXPECT_THROW(
      {
        try {
          Renderer renderer(sdl.get(), log, options);
        } catch (const RenderError& e) {
          // The path stops before the extension, so it matches whether the message names the
          // regular or the bold file.
          EXPECT_NE(std::string(e.what()).find((dir / "DejaVuSans").string()), std::string::npos) << e.what();
          // Rethrown so that EXPECT_THROW still sees the exception after its message has been
          // checked.
          throw;
        }
      },
      RenderError);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test_support

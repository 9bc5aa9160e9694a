// The first frame's largest pictures, rasterised ahead from the list the last
// start left in the data folder: the list is outside input, so only a list
// this game writes is read; what is rasterised ahead is taken only while its
// file is unchanged; and what the first frame drew becomes the next list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "engine/render/sdl_handles.h"
#include "engine/window/first_frame_pictures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Made = PictureCache::Made;

// A list must open with this line, version number and line break included. The tests below build
// their list files on it.
const std::string kHeading = "gymtap first-frame pictures 1\n";

TEST(FirstFrameListTest, ReadsBackWhatItWrites) {
  // These run from the empty list to the longest one allowed, four pictures, and include the
  // greatest width accepted, 4096.
  const std::vector<std::vector<Made>> lists = {
      {}, {{"bg_0", 556}}, {{"bg_0", 556}, {"home_hero-andrew", 303}, {"title.art", 453}, {"b", 4096}}};
  for (const auto& list : lists) {
    const std::string text = first_frame_list_text(list);
    EXPECT_EQ(parse_first_frame_list(text), list) << text;
  }
}

TEST(FirstFrameListTest, AnythingElseIsNotAList) {
  // Refusal is nullopt and not an empty list, because a heading alone is a valid list of no
  // pictures. One bad line refuses the whole text, so no part of a damaged list is used.
  const char* const texts[] = {
      "",
      "bg_0 556\n",                                      // no heading
      "gymtap first-frame pictures 2\nbg_0 556\n",       // another version
      "gymtap first-frame pictures 1",                   // cut short
      "gymtap first-frame pictures 1\nbg_0 556",         // cut short
      "gymtap first-frame pictures 1\nbg_0\n",           // no width
      "gymtap first-frame pictures 1\n 556\n",           // no name
      "gymtap first-frame pictures 1\n../prefs 556\n",   // out of the pictures folder
      "gymtap first-frame pictures 1\na/b 556\n",        //
      "gymtap first-frame pictures 1\n.hidden 556\n",    //
      "gymtap first-frame pictures 1\nbg 0 556\n",       // a space in the name
      "gymtap first-frame pictures 1\nbg_0 0\n",         // no pixels
      "gymtap first-frame pictures 1\nbg_0 4097\n",      // larger than any texture
      "gymtap first-frame pictures 1\nbg_0 -5\n",        //
      "gymtap first-frame pictures 1\nbg_0 12x\n",       //
      "gymtap first-frame pictures 1\nbg_0  556\n",      //
      "gymtap first-frame pictures 1\nbg_0 99999999999999999999\n",
      "gymtap first-frame pictures 1\na 1\nb 1\nc 1\nd 1\ne 1\n",  // more than are ever listed
  };
  for (const char* text : texts) EXPECT_EQ(parse_first_frame_list(text), std::nullopt) << '"' << text << '"';
  EXPECT_EQ(parse_first_frame_list(std::string(kHeading) + std::string(120, 'a') + " 5\n"), std::nullopt)
      << "a name longer than any picture's";
}

// Stands in for the game's data folder and window: two pictures on disk, a place for the list, and
// a software renderer that draws into a small surface, so no display is needed.
class FirstFramePicturesTest : public testing::Test {
 protected:
  FirstFramePicturesTest() {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("gymtap-first-frame-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "pictures");
    write_svg("red", "#ff0000");
    write_svg("blue", "#0000ff");
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  }
  ~FirstFramePicturesTest() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Writes a square of one plain colour, so the colour drawn later tells which version of the file
  // was read. The stream is a temporary and closes with the statement.
  void write_svg(const std::string& name, const std::string& fill) {
    std::ofstream(dir_ / "pictures" / (name + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")"
        << fill << R"("/></svg>)";
  }
  fs::path list_file() const { return dir_ / FirstFramePictures::kFileName; }
  std::string list_text() const {
    std::ifstream in(list_file(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Builds a new object each time, as a new start of the game would, so nothing but the list file
  // links two starts.
  FirstFramePictures ahead() { return FirstFramePictures(log_, list_file(), dir_ / "pictures"); }
  PictureCache cache() { return PictureCache(renderer_.get(), log_, dir_ / "pictures", std::size_t{1} << 20); }

  // The first frame as the window makes it: these pictures drawn at their own size.
  std::vector<Made> first_frame(PictureCache& pictures, FirstFramePictures& first, const std::vector<std::string>& drawn) {
    // The order matters. What was rasterised ahead is handed over before anything is asked for,
    // and noting begins before the first get, so that the pictures drawn are recorded. What
    // rasterise_noted returns is then remembered, which writes the list for the next start.
    first.hand_to(pictures);
    pictures.note_misses();
    for (const auto& name : drawn) pictures.get(name, 10, 10, Vec2{10, 10});
    auto made = pictures.rasterise_noted(2);
    first.remember(made);
    return made;
  }

  // The colour of the middle of a picture's texture, drawn over black.
  SDL_Color colour_of(PictureCache& pictures, const std::string& name) {
    // Clearing to black first keeps an earlier picture from showing through.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    // With no rectangles given, the texture is stretched over the whole 8 by 8 surface, so the
    // pixel at 4, 4 lies well inside the square.
    SDL_RenderCopy(renderer_.get(), pictures.get(name, 10, 10, Vec2{10, 10}), nullptr, nullptr);
    Uint32 pixel = 0;
    SDL_Rect middle{4, 4, 1, 1};
    // One pixel of four bytes is read, hence a row length of 4. It has the same layout as the
    // surface, whose format is used below to split it into colours.
    SDL_RenderReadPixels(renderer_.get(), &middle, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  fs::path dir_;
  Log log_;
  // The renderer draws into the surface, so it is declared after it and destroyed before it.
  SurfacePtr surface_;
  RendererPtr renderer_;
};

TEST_F(FirstFramePicturesTest, TheFirstStartListsWhatItsFirstFrameDrew) {
  FirstFramePictures first = ahead();
  // There is no list file yet, so nothing can be rasterised ahead.
  first.start();
  EXPECT_TRUE(first.listed().empty());
  PictureCache pictures = cache();
  first_frame(pictures, first, {"red", "blue"});
  // Both pictures have the same width and are listed in the order they were drawn.
  EXPECT_EQ(list_text(), kHeading + "red 10\nblue 10\n");
}

TEST_F(FirstFramePicturesTest, APictureChangedAfterItWasRasterisedAheadIsDrawnAsItIsNow) {
  // Written before start, which reads the list. The temporary stream has closed by then.
  std::ofstream(list_file()) << kHeading << "red 10\nblue 10\n";
  FirstFramePictures first = ahead();
  first.start();
  EXPECT_EQ(first.listed(), (std::vector<Made>{{"red", 10}, {"blue", 10}}));
  // Changed after it was rasterised ahead, before the first frame read it.
  SDL_Delay(50);
  // Both colours are seven characters long, so the file keeps its size and a check of size alone
  // would miss the change. The pause before this gives the file a later time.
  write_svg("blue", "#00ff00");
  PictureCache pictures = cache();
  first_frame(pictures, first, {"red", "blue"});
  // The picture named blue should now come out green, and red, whose file is unchanged, must still
  // be red.
  const SDL_Color red = colour_of(pictures, "red"), green = colour_of(pictures, "blue");
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(green.g, 255) << "the picture as the file is now";
  EXPECT_EQ(green.b, 0);
}

TEST_F(FirstFramePicturesTest, AListThatNoLongerFitsIsReplaced) {
  // Another window size, a picture no longer shown, one that is gone.
  std::ofstream(list_file()) << kHeading << "red 40\nblue 10\ngone 10\n";
  FirstFramePictures first = ahead();
  first.start();
  PictureCache pictures = cache();
  const auto made = first_frame(pictures, first, {"red"});
  // Red was listed at 40 but is drawn at 10, so it has to be made again at the size the frame asks
  // for.
  EXPECT_EQ(made, (std::vector<Made>{{"red", 10}}));
  EXPECT_EQ(list_text(), kHeading + "red 10\n");
  // Blue was listed and its file exists, but the frame did not ask for it, so it must not take up
  // a texture.
  EXPECT_EQ(pictures.texture_count(), 1u) << "nothing kept that the frame did not draw";
}

TEST_F(FirstFramePicturesTest, AFileThatIsNotAListIsIgnoredAndWrittenAnew) {
  // The name would lead out of the pictures folder, so the list is refused as a whole and the
  // start goes on as if there were none.
  std::ofstream(list_file()) << kHeading << "../../prefs.db 10\n";
  FirstFramePictures first = ahead();
  first.start();
  EXPECT_TRUE(first.listed().empty());
  EXPECT_TRUE(log_.contains("not a list of pictures"));
  PictureCache pictures = cache();
  first_frame(pictures, first, {"blue"});
  EXPECT_EQ(list_text(), kHeading + "blue 10\n");
}

TEST_F(FirstFramePicturesTest, OnlyTheLargestAreListed) {
  for (const char* name : {"a", "b", "c", "d", "e"}) write_svg(name, "#808080");
  FirstFramePictures first = ahead();
  first.start();
  PictureCache pictures = cache();
  // These are the steps of first_frame written out, because that helper draws everything at 10 by
  // 10 and this test needs different sizes.
  first.hand_to(pictures);
  pictures.note_misses();
  // In name order, so a is 12, b 50, c 20, d 40 and e 30. By size that is b, d, e, c, and a is the
  // one left out.
  const float sizes[] = {12, 50, 20, 40, 30};
  int i = 0;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    const float side = sizes[i++];
    pictures.get(name, side, side, Vec2{10, 10});
  }
  first.remember(pictures.rasterise_noted(3));
  // Reading the file back through the parser also shows that what was written is a list the next
  // start will accept.
  const auto listed = parse_first_frame_list(list_text());
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), FirstFramePictures::kMostPictures);
  EXPECT_EQ((*listed)[0].name, "b");
  EXPECT_EQ((*listed)[1].name, "d");
  EXPECT_EQ((*listed)[2].name, "e");
  EXPECT_EQ((*listed)[3].name, "c");
}

}  // namespace
}  // namespace engine

// [Overlays][Services] The leaderboards and achievements screens: what each
// row says, a panel that holds any number of rows on the canvas, and the
// close button and back key that put the player back in the game.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/overlays/services_screen_view.h"
#include "tests/engine/render/overlays/overlay_test_support.h"

namespace engine::test_support {
namespace {

using View = ServicesScreenView;

// Checks the text of a row without drawing it. A missing score and a score of 0 must read
// differently, and achievements go by the unlocked flag instead of a score.
TEST(ServicesRowText, ScoresAreGroupedAndMissingOnesSaidSo) {
  struct Case {
    ServicesScreen screen;
    ServicesScreenEntry entry;
    const char* text;
  };
  // The smallest 64-bit value has no positive counterpart, so code that negates a score before
  // grouping its digits would overflow on it. 999 and 1000 lie on either side of the first comma.
  const Case cases[] = {
      {ServicesScreen::leaderboards, {"b", "B", std::nullopt, false}, "No score"},
      {ServicesScreen::leaderboards, {"b", "B", 0, false}, "0"},
      {ServicesScreen::leaderboards, {"b", "B", 999, false}, "999"},
      {ServicesScreen::leaderboards, {"b", "B", 1000, false}, "1,000"},
      {ServicesScreen::leaderboards, {"b", "B", 1234567, false}, "1,234,567"},
      {ServicesScreen::leaderboards, {"b", "B", -45000, false}, "-45,000"},
      {ServicesScreen::leaderboards,
       {"b", "B", std::numeric_limits<std::int64_t>::min(), false},
       "-9,223,372,036,854,775,808"},
      {ServicesScreen::achievements, {"a", "A", std::nullopt, true}, "Unlocked"},
      {ServicesScreen::achievements, {"a", "A", std::nullopt, false}, "Locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(View::value_text(c.screen, c.entry), c.text);
  }
  ServicesOverlay achievements{ServicesScreen::achievements,
                               {{"a", "A", std::nullopt, true}, {"b", "B", std::nullopt, false},
                                {"c", "C", std::nullopt, true}}};
  EXPECT_EQ(View::summary_text(achievements), "2 of 3 unlocked");
}

// Tries layouts from an empty list to 60 rows. The ribbon and close button are checked against the
// canvas and not the panel, so they may stick out of the panel.
TEST(ServicesLayout, AnyNumberOfRowsFitsThePanelAndThePanelFitsTheCanvas) {
  const CanvasRect canvas = CanvasRect::whole_canvas();
  for (int count : {0, 1, 2, 4, 7, 10, 11, 20, 60}) {
    SCOPED_TRACE(count);
    const View::Layout l = View::layout(count);
    for (const CanvasRect& part : {l.panel, l.ribbon, l.close_button}) {
      EXPECT_GE(part.x0, canvas.x0);
      EXPECT_LE(part.x1, canvas.x1);
      EXPECT_GE(part.y0, canvas.y0);
      EXPECT_LE(part.y1, canvas.y1);
    }
    for (int i = 0; i < count; ++i) {
      // Row 0 is the highest and y grows upwards, so each row's upper edge y1 must lie strictly
      // below the y0 of the row before it.
      const CanvasRect row = l.row(i);
      EXPECT_GT(row.y0, l.panel.y0) << "row " << i << " below the panel";
      EXPECT_LT(row.y1, l.ribbon.y0) << "row " << i << " under the title";
      EXPECT_GT(row.x0, l.panel.x0);
      EXPECT_LT(row.x1, l.panel.x1);
      if (i > 0) {
        EXPECT_LT(row.y1, l.row(i - 1).y0) << "rows " << i - 1 << " and " << i << " overlap";
      }
    }
    // The game's ten achievements still get rows a finger can read.
    if (count <= 10) {
      // Longer lists may squeeze their rows to fit; up to ten rows must keep a pitch of 80 canvas
      // units, 800 in all.
      EXPECT_GE(l.row_pitch, 80);
    }
  }
}

// Signs in before each test: 20 frames are about 0.33 s, well over the fixture's 0.1 s sign-in
// time.
class ServicesScreenTest : public OverlayTest {
 protected:
  void SetUp() override {
    services_->initialize();
    frames(20);
    ASSERT_TRUE(services_->is_initialized());
  }
};

TEST_F(ServicesScreenTest, TheBackKeyClosesEitherScreenAndIsThenTheGamesAgain) {
  // Pointers to member functions let one body cover both screens. No frame runs between the calls,
  // so showing and closing must both change the overlay state at once.
  for (auto show : {&SimulatedGameServices::show_leaderboards, &SimulatedGameServices::show_achievements}) {
    (services_.get()->*show)();
    ASSERT_NE(services_->overlay().screen, ServicesScreen::none);
    EXPECT_TRUE(overlays_->back());
    EXPECT_EQ(services_->overlay().screen, ServicesScreen::none);
    EXPECT_FALSE(overlays_->back());
  }
}

TEST_F(ServicesScreenTest, ItsCloseButtonClosesItAndTheRestOfTheScreenSwallowsTouches) {
  services_->report_score(1500, "board_a");
  frames(2);
  services_->show_leaderboards();
  // Two rows, because the fixture configures two leaderboards. The layout depends on the row
  // count, so a different number could move the close button.
  const View::Layout l = View::layout(2);
  draw_with_overlays();
  EXPECT_TRUE(near(at(l.close_button.centre()), kCloseRed)) << at(l.close_button.centre());
  EXPECT_TRUE(tap_overlays({0, 0}));
  // The canvas reaches from -360 to 360 and from -640 to 640, so this point is just inside its
  // lower left corner.
  EXPECT_TRUE(tap_overlays({-350, -600})) << "off the panel is still the screen's";
  EXPECT_EQ(services_->overlay().screen, ServicesScreen::leaderboards);
  EXPECT_TRUE(tap_overlays(l.close_button.centre()));
  // The screen is gone as soon as the tap is released, without waiting for a frame.
  EXPECT_EQ(services_->overlay().screen, ServicesScreen::none);
  frames(2);
  EXPECT_EQ(game_clicks_, 0);
  // With the screen closed, the same point that was swallowed above is left to the game.
  EXPECT_FALSE(tap_overlays({0, 0}));
}

TEST_F(ServicesScreenTest, RowsSayTheBestScoreAndTheUnlockedMark) {
  services_->report_score(1500, "board_a");
  // A lower score reported later must not replace the 1,500.
  services_->report_score(900, "board_a");
  services_->unlock_achievement("second");
  frames(2);
  services_->show_leaderboards();
  // A copy of the state, so it has to be fetched again after the other screen is shown. Its
  // entries keep the configured order: board_a, then board_b.
  ServicesOverlay overlay = services_->overlay();
  ASSERT_EQ(overlay.entries.size(), 2u);
  EXPECT_EQ(View::value_text(overlay.screen, overlay.entries[0]), "1,500");
  EXPECT_EQ(View::value_text(overlay.screen, overlay.entries[1]), "No score");
  // Opened straight over the leaderboards, which it replaces without a close in between.
  services_->show_achievements();
  overlay = services_->overlay();
  EXPECT_EQ(View::value_text(overlay.screen, overlay.entries[0]), "Locked");
  EXPECT_EQ(View::value_text(overlay.screen, overlay.entries[1]), "Unlocked");
  // Only "second" was unlocked, so one of the two configured achievements counts.
  EXPECT_EQ(View::summary_text(overlay), "1 of 2 unlocked");
}

}  // namespace
}  // namespace engine::test_support

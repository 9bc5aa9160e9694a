// Scroll lists: drags move the strip along one axis, snap to pages, and are never clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

class ScrollLists : public CoreTest {
 protected:
  std::vector<std::string> clicks() const { return journal.with(".click@"); }
};

// A scroll list whose strip of pages holds a button; the player presses the
// button and drags sideways by `drag` units before letting go.
struct DragCase {
  const char* name;
  float drag;
  float while_held;  // strip position during the drag
  float after;       // strip position once released (snapped to a page)
  bool clicks;
  friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class ScrollDrag : public ScrollLists, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, DragMovesTheStripSnapsToAPageAndNeverClicks) {
  const DragCase& c = GetParam();
  ScrollList list;
  list.axis = ScrollList::Axis::x;
  list.content = "Strip";
  list.page = 720;
  list.min = -1440;
  list.max = 0;
  content.add_scene("Shop", {Node("Shelf").size(720, 400).scroll(list).child(Node("Strip").child(Node("Item").size(200, 200).button()))});
  start();
  node("Shelf/Strip/Item").button()->add_handler({"Item", [this] { journal.add("Item.click@"); }});
  engine->input().queue_press({0, 0});
  frames(1);
  engine->input().queue_move({c.drag, 0});
  frames(1);
  EXPECT_FLOAT_EQ(node("Shelf/Strip").local_position().x, c.while_held);
  engine->input().queue_release();
  frames(1);
  EXPECT_FLOAT_EQ(node("Shelf/Strip").local_position().x, c.after);
  EXPECT_EQ(clicks().size(), c.clicks ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollDrag,
    ::testing::Values(DragCase{"Tap", 0, 0, 0, true}, DragCase{"Wobble", 10, 0, 0, true},
                      DragCase{"ShortDragSnapsBack", -300, -300, 0, false},
                      DragCase{"PastHalfAPage", -400, -400, -720, false},
                      DragCase{"BeyondTheLastPage", -1800, -1440, -1440, false},
                      DragCase{"BeforeTheFirstPage", 500, 0, 0, false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });


// A pop-up's backdrop laid over a scroll list takes the touch: dragging on it
// must not move the list beneath.
TEST_F(ScrollLists, DragOnABlockerAboveAScrollListMovesNothing) {
  ScrollList list;
  list.content = "Strip";
  list.min = -1440;
  content.add_scene("Shop", {Node("Shelf").size(720, 400).scroll(list).child(Node("Strip").child(Node("Item").button())),
                             Node("Backdrop").size(720, 1280).image(true)});
  start();
  engine->input().queue_press({0, 0});
  engine->input().queue_move({-400, 0});
  engine->input().queue_release();
  frames(2);
  EXPECT_FLOAT_EQ(node("Shelf/Strip").local_position().x, 0);
}

// The panel a list sits on takes touches too (it stops taps reaching the
// screen behind), but it is beneath the list: a swipe on the gap between
// two items moves the list.
TEST_F(ScrollLists, DragOnTheGapBetweenItemsMovesTheListOverItsPanel) {
  ScrollList list;
  list.content = "Strip";
  list.min = -1440;
  content.add_scene("Shop", {Node("Panel").size(720, 1280).image(true),
                             Node("Shelf").size(720, 400).scroll(list).child(
                                 Node("Strip").child(Node("Item").at(0, 150).size(100, 100).button()))});
  start();
  engine->input().queue_press({0, 0});
  engine->input().queue_move({-400, 0});
  frames(1);
  EXPECT_FLOAT_EQ(node("Shelf/Strip").local_position().x, -400);
  engine->input().queue_release();
  frames(1);
  EXPECT_FLOAT_EQ(node("Shelf/Strip").local_position().x, -720);
}


}  // namespace
}  // namespace engine::test_support

// Touch state per frame, the selected control, click on release and touch blockers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lines = std::vector<std::string>;

// Feeds queued presses, moves and releases to the engine, steps frames, and checks the selected
// control, the button clicks and the per-frame touch flags. Queued input takes effect only when a
// frame runs, so each test queues first and then calls frames. Button handlers write the click and
// its frame number to the journal, where clicks() picks them out. The positions below are the
// centres of the three buttons, plus one point that no button covers.
constexpr Vec2 kOnPlay{0, 0};
constexpr Vec2 kOnOther{300, 0};
constexpr Vec2 kOnLocked{-300, 0};
constexpr Vec2 kOnNothing{0, 400};

class Touch : public CoreTest {
 protected:
  // Canvas with three 100 x 100 buttons and an object that journals its steps.
  void build(const Node& extra_above = Node("Nothing")) {
    // The extra node is added last and so is drawn on top of the buttons, which lets the blocker
    // tests pass in a cover. The default is a plain node with neither image nor button.
    content.add_scene("Gym", {Node("Canvas")
                                  .child(traced("Watcher"))
                                  .child(Node("Play").at(kOnPlay.x, kOnPlay.y).button())
                                  .child(Node("Other").at(kOnOther.x, kOnOther.y).button())
                                  .child(Node("Locked").at(kOnLocked.x, kOnLocked.y).button(false))
                                  .child(extra_above)});
    start();
    for (const char* name : {"Play", "Other", "Locked"}) {
      // The handler runs while a frame is being stepped, so the number it writes is the frame that
      // delivered the click.
      node(std::string("Canvas/") + name).button()->add_handler({name, [this, name] {
        journal.add(std::string(name) + ".click@" + std::to_string(engine->frame_count()));
      }});
    }
  }
  SceneObject* selected() { return engine->input().selected(); }
  Lines clicks() const { return journal.with(".click@"); }
  // Takes two frames, one for the press and one for the release, so after the first tap in a test
  // the click is journalled at frame 2.
  void tap(Vec2 at) {
    engine->input().queue_press(at);
    frames(1);
    engine->input().queue_release();
    frames(1);
  }
};

struct ReleaseCase {
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Vec2 press;
  std::vector<Vec2> moves;  // one frame each, while held
  const char* selected;     // after the press
  const char* clicked;      // "" for no click
};

class ClickOnRelease : public Touch, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ClickOnRelease, ClickNeedsReleaseOverTheButtonTheTouchBeganOn) {
  build();
  const ReleaseCase& c = GetParam();
  engine->input().queue_press(c.press);
  frames(1);
  // Selection follows the press alone and is already set while the touch is still down.
  EXPECT_EQ(selected() ? selected()->name() : "", c.selected);
  for (Vec2 m : c.moves) {
    engine->input().queue_move(m);
    frames(1);
  }
  EXPECT_TRUE(clicks().empty()) << "nothing clicks before the release";
  engine->input().queue_release();
  frames(1);
  // The click must fall in the frame that reads the release. TapOnPlay releases in frame 2 and
  // expects Play.click@2; OffAndBackOn spends two more frames on moves and expects Play.click@4.
  const Lines expected = std::string(c.clicked).empty() ? Lines{} : Lines{std::string(c.clicked) + ".click@" + std::to_string(engine->frame_count())};
  EXPECT_EQ(clicks(), expected);
}

// A button reaches 50 units from its centre, so {49, -49} hits Play and {51, 0} misses it. Leaving
// the button does not cancel the touch for good: only the place of the release counts, provided
// the touch began on the same button.
INSTANTIATE_TEST_SUITE_P(
    Touches, ClickOnRelease,
    ::testing::Values(ReleaseCase{"TapOnPlay", kOnPlay, {}, "Play", "Play"},
                      ReleaseCase{"InsideTheEdge", {49, -49}, {}, "Play", "Play"},
                      ReleaseCase{"JustOutside", {51, 0}, {}, "", ""},
                      ReleaseCase{"ReleasedOnAnotherButton", kOnPlay, {kOnOther}, "Play", ""},
                      ReleaseCase{"ReleasedOnNothing", kOnPlay, {kOnNothing}, "Play", ""},
                      ReleaseCase{"OffAndBackOn", kOnPlay, {kOnNothing, {10, 10}}, "Play", "Play"},
                      ReleaseCase{"BeganElsewhereReleasedOnPlay", kOnNothing, {kOnPlay}, "", ""},
                      ReleaseCase{"BeganOnAnotherReleasedOnPlay", kOnOther, {kOnPlay}, "Other", ""},
                      ReleaseCase{"NonInteractableButton", kOnLocked, {}, "", ""}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(Touch, ClickRunsInTheInputPhaseBeforeTheFrameSteps) {
  build();
  engine->input().queue_press(kOnPlay);
  frames(1);
  // Drops the Watcher's line from the press frame, so that only the release frame is compared.
  journal.clear();
  engine->input().queue_release();
  frames(1);
  EXPECT_EQ(journal.lines(), (Lines{"Play.click@2", "Watcher.update"}));
}

TEST_F(Touch, TouchBeginningElsewhereClearsTheSelection) {
  build();
  tap(kOnPlay);
  ASSERT_EQ(selected(), &node("Canvas/Play"));
  tap(kOnOther);
  EXPECT_EQ(selected(), &node("Canvas/Other"));
  // Touching empty space is enough to clear the selection; no other button has to take it over.
  tap(kOnNothing);
  EXPECT_EQ(selected(), nullptr);
  tap(kOnPlay);
  engine->input().queue_press_nowhere();
  frames(1);
  EXPECT_EQ(selected(), nullptr);
  tap(kOnPlay);
  tap(kOnLocked);
  EXPECT_EQ(selected(), nullptr) << "a button that cannot be used is elsewhere";
}

struct ClearCase {
  friend void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Plain function pointers suffice because each action reaches all it needs through the object
  // passed in.
  void (*take_away)(SceneObject& play);
  void (*give_back)(SceneObject& play);  // null when there is no way back
};

class SelectionCleared : public Touch, public ::testing::WithParamInterface<ClearCase> {};

// Play is selected and the touch is still down on it when it is taken away
// and given back: the selection stays cleared and the release clicks nothing.
TEST_P(SelectionCleared, StaysClearedAndTheReleaseDoesNotClick) {
  build();
  // The first tap is complete and leaves Play selected; the second press then stays down. Clearing
  // the journal below removes the click of the first tap, so any click found at the end comes from
  // the held touch.
  tap(kOnPlay);
  engine->input().queue_press(kOnPlay);
  frames(1);
  journal.clear();
  SceneObject& play = node("Canvas/Play");
  ASSERT_EQ(selected(), &play);

  GetParam().take_away(play);
  // No frame has run yet, so the selection must clear as soon as the button is lost, not at the
  // next input step.
  EXPECT_EQ(selected(), nullptr);
  // In the Destroyed case play must not be touched again, which is why that row has no way back.
  if (GetParam().give_back != nullptr) GetParam().give_back(play);
  EXPECT_EQ(selected(), nullptr);
  frames(1);
  engine->input().queue_release();
  frames(1);
  EXPECT_EQ(selected(), nullptr);
  EXPECT_TRUE(clicks().empty());
}

// ParentHidden acts on the Canvas and leaves Play's own active flag alone, so being hidden through
// an ancestor must clear the selection as well.
INSTANTIATE_TEST_SUITE_P(
    Ways, SelectionCleared,
    ::testing::Values(
        ClearCase{"Hidden", [](SceneObject& p) { p.set_active(false); }, [](SceneObject& p) { p.set_active(true); }},
        ClearCase{"ParentHidden", [](SceneObject& p) { p.parent()->set_active(false); },
                  [](SceneObject& p) { p.parent()->set_active(true); }},
        ClearCase{"MadeNonInteractable", [](SceneObject& p) { p.button()->set_interactable(false); },
                  [](SceneObject& p) { p.button()->set_interactable(true); }},
        ClearCase{"Destroyed", [](SceneObject& p) { p.engine().destroy(&p); }, nullptr}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(Touch, DestroyedSelectionStaysClearedWhenItsSlotIsReused) {
  build();
  tap(kOnPlay);
  engine->destroy(&node("Canvas/Play"));
  // Runs the sweep so that the slot can be used again. The new object gets a button, so a
  // selection remembered by slot alone would wrongly come back to life.
  frames(1);
  SceneObject& fresh = engine->create_object("Fresh", &node("Canvas"));
  fresh.add_button();
  EXPECT_EQ(selected(), nullptr);
}

struct BlockCase {
  friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool above;  // drawn after Play (on top) or before it
  // Changes the cover after the scene has started and before the tap; null leaves it as it was
  // built.
  void (*adjust)(SceneObject& cover);
  bool clicks;
};

class TouchBlockers : public Touch, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TouchBlockers, ButtonBehindABlockerGetsNoClick) {
  const BlockCase& c = GetParam();
  // The cover spans 200 units each way from the centre, so it lies over Play, while Other, which
  // starts at 250, stays clear of it.
  Node cover = Node("Cover").size(400, 400).image(true);
  if (c.above) {
    build(cover);
  } else {
    // build() can only add its extra node after the buttons, so a cover below Play needs a scene
    // of its own with the order reversed.
    content.add_scene("Gym", {Node("Canvas").child(cover).child(Node("Play").button())});
    start();
    // Leaves out the frame number, since clicks() looks only for the text .click@ and the test
    // only counts the lines.
    node("Canvas/Play").button()->add_handler({"Play", [this] { journal.add("Play.click@"); }});
  }
  if (c.adjust != nullptr) c.adjust(node("Canvas/Cover"));
  tap(kOnPlay);
  EXPECT_EQ(clicks().size(), c.clicks ? 1u : 0u);
  EXPECT_EQ(selected() != nullptr, c.clicks) << "a touch on the blocker selects nothing";
}

// BlockerMovedAway shifts the cover to between -700 and -300 in y, well clear of Play at 0.
INSTANTIATE_TEST_SUITE_P(
    Covers, TouchBlockers,
    ::testing::Values(
        BlockCase{"BlockerAbove", true, nullptr, false},
        BlockCase{"BlockerBelow", false, nullptr, true},
        BlockCase{"HiddenBlocker", true, [](SceneObject& o) { o.set_active(false); }, true},
        BlockCase{"BlockerImageOff", true, [](SceneObject& o) { o.image()->enabled = false; }, true},
        BlockCase{"PlainImageAbove", true, [](SceneObject& o) { o.image()->blocks_touch = false; }, true},
        BlockCase{"BlockerMovedAway", true, [](SceneObject& o) { o.set_local_position({0, -500, 0}); }, true},
        BlockCase{"ShrunkToNothing", true, [](SceneObject& o) { o.set_local_scale({0, 0, 1}); }, true},
        // A button that cannot be used still takes the touch, as a dimmed button does.
        BlockCase{"NonInteractableButtonAbove", true,
                  [](SceneObject& o) {
                    // Stops the image from blocking, so that the unusable button alone accounts
                    // for the lost click.
                    o.image()->blocks_touch = false;
                    o.add_button().set_interactable(false);
                  },
                  false}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(Touch, BlockerThatAppearsBeforeTheReleaseCancelsTheClick) {
  build(Node("Cover").size(400, 400).image(true).hidden());
  engine->input().queue_press(kOnPlay);
  frames(1);
  // The press reached Play while the cover was hidden. What lies on top is judged again at the
  // release, and by then the cover is in the way.
  node("Canvas/Cover").set_active(true);
  engine->input().queue_release();
  frames(1);
  EXPECT_TRUE(clicks().empty());
}

// Each string is what the front end queues before one frame: P press,
// R release, M move, K back key; the flags are what that frame reads: B
// began, H held, E ended, K back released.
struct FlagCase {
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<const char*> queued;
  std::vector<const char*> flags;
};

class TouchFlags : public Touch, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TouchFlags, EachFrameSeesItsOwnTransition) {
  build();
  const FlagCase& c = GetParam();
  ASSERT_EQ(c.queued.size(), c.flags.size());
  std::string seen;
  // Reads the flags from inside an update, so the test sees what a behaviour sees during that
  // frame.
  journal.on("Watcher.update", [&seen](Behaviour& b) {
    const Input& in = b.engine().input();
    seen = std::string(in.touch_began() ? "B" : "") + (in.touch_held() ? "H" : "") + (in.touch_ended() ? "E" : "") +
           (in.back_released() ? "K" : "");
  });
  for (std::size_t frame = 0; frame < c.queued.size(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1));
    for (const char* q = c.queued[frame]; *q != '\0'; ++q) {
      // Presses land on empty space, so the sequences exercise the flags without selecting or
      // clicking a button.
      if (*q == 'P') engine->input().queue_press(kOnNothing);
      if (*q == 'R') engine->input().queue_release();
      if (*q == 'M') engine->input().queue_move(kOnOther);
      if (*q == 'K') engine->input().queue_back();
    }
    // A mark that no row expects, so a frame in which the Watcher does not step fails instead of
    // passing on the previous frame's flags.
    seen = "?";
    frames(1);
    EXPECT_EQ(seen, c.flags[frame]);
  }
}

// At most one press or release is handed out per frame and the rest wait: PRPR queued at once
// reads as BH, E, BH, E over four frames. Moves do not take up a frame, so in PMMR the release
// still arrives in the second. Two back keys queued together merge into one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TouchFlags,
    ::testing::Values(FlagCase{"PressHoldRelease", {"P", "", "", "R", ""}, {"BH", "H", "H", "E", ""}},
                      FlagCase{"PressAndReleaseTogether", {"PR", "", ""}, {"BH", "E", ""}},
                      FlagCase{"TwoQuickTaps", {"PRPR", "", "", "", ""}, {"BH", "E", "BH", "E", ""}},
                      FlagCase{"MovesDoNotWaitForAFrame", {"PMMR", "", ""}, {"BH", "E", ""}},
                      FlagCase{"ReleaseWithoutPress", {"R", ""}, {"", ""}},
                      FlagCase{"SecondPressWhileHeld", {"P", "P", "R"}, {"BH", "H", "E"}},
                      FlagCase{"BackKey", {"K", "", "KK"}, {"K", "", "K"}},
                      FlagCase{"BackKeyWhileHeld", {"P", "K", "R"}, {"BH", "HK", "E"}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test_support

// Awake, enable, start, frame steps, disable and destroy: when and in what order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lines = std::vector<std::string>;

// Registers one scene with shown and hidden branches. Behaviours are created in the order A, Door,
// Knob, B, C, Never, D, and the expected update lists follow that order. Off carries no tracer
// itself; it is there to keep Never hidden although Never's own flag is on.
class LifeCycle : public CoreTest {
 protected:
  // Does not start the engine: each test calls start() itself, so it can install journal hooks or
  // add templates first.
  void SetUp() override {
    content.add_scene("Gym", {Node("World")
                                  .child(traced("A"))
                                  .child(traced("Door").hidden().child(traced("Knob")))
                                  .child(traced("B").child(traced("C")))
                                  .child(Node("Off").hidden().child(traced("Never"))),
                              traced("D")});
  }
};

TEST_F(LifeCycle, SceneLoadAwakesAndEnablesEveryShownBehaviourThenStartsThemAll) {
  start();
  const Lines shown = {"A", "B", "C", "D"};
  // Each shown behaviour: awake then enable, all before the first start.
  std::size_t last_enable = 0, first_start = journal.lines().size();
  for (const auto& name : shown) {
    SCOPED_TRACE(name);
    ASSERT_EQ(journal.count(name + ".awake"), 1u);
    ASSERT_EQ(journal.count(name + ".enable"), 1u);
    ASSERT_EQ(journal.count(name + ".start"), 1u);
    EXPECT_LT(journal.index_of(name + ".awake"), journal.index_of(name + ".enable"));
    // Keeping the latest enable and the earliest start lets one comparison prove that no start
    // came before any enable, without fixing the order among the four behaviours.
    last_enable = std::max(last_enable, journal.index_of(name + ".enable"));
    first_start = std::min(first_start, journal.index_of(name + ".start"));
  }
  EXPECT_LT(last_enable, first_start);
  // Four shown behaviours with three lines each (awake, enable, start) make 12; a line from Door,
  // Knob or Never would raise the count.
  EXPECT_EQ(journal.lines().size(), 12u) << "hidden behaviours are not touched, nothing steps yet";
  EXPECT_EQ(engine->frame_count(), 0u);

  journal.clear();
  frames(1);
  EXPECT_EQ(journal.lines(), (Lines{"A.update", "B.update", "C.update", "D.update"}));
}

TEST_F(LifeCycle, FirstActivationAwakesAndEnablesAtOnceAndStartsBeforeTheFirstStep) {
  start();
  frames(3);
  journal.clear();

  // No frame runs before the check, so awake and enable must happen inside set_active itself, with
  // the parent's pair complete before the child's begins. Start is left for the next frame.
  node("World/Door").set_active(true);
  EXPECT_EQ(journal.lines(), (Lines{"Door.awake", "Door.enable", "Knob.awake", "Knob.enable"}));

  journal.clear();
  frames(1);
  const Lines door = journal.with("Door."), knob = journal.with("Knob.");
  EXPECT_EQ(door, (Lines{"Door.start", "Door.update"}));
  EXPECT_EQ(knob, (Lines{"Knob.start", "Knob.update"}));
}

TEST_F(LifeCycle, ActivationDuringAFrameStartsBeforeTheObjectsFirstStep) {
  journal.on("A.update", [this](Behaviour&) {
    if (engine->frame_count() == 2) node("World/Door").set_active(true);
  });
  start();
  frames(3);
  const Lines door = journal.with("Door.");
  // Guards begin() + 4 below, which would run past the end of a shorter list. Only the first four
  // lines are compared, so the test leaves open whether Door's first update falls in frame 2 or
  // frame 3.
  ASSERT_GE(door.size(), 4u);
  EXPECT_EQ(Lines(door.begin(), door.begin() + 4), (Lines{"Door.awake", "Door.enable", "Door.start", "Door.update"}));
}

TEST_F(LifeCycle, HideDisablesShowEnablesWithoutASecondAwakeOrStart) {
  start();
  frames(1);
  journal.clear();

  // Hiding B also hides C, whose own flag stays on; that is why showing B alone brings both back
  // later.
  node("World/B").set_active(false);
  EXPECT_EQ(journal.lines(), (Lines{"B.disable", "C.disable"}));
  frames(2);
  EXPECT_TRUE(journal.with("B.update").empty()) << "hidden behaviours do not step";
  EXPECT_TRUE(journal.with("C.update").empty());

  journal.clear();
  node("World/B").set_active(true);
  frames(1);
  EXPECT_EQ(journal.with("B."), (Lines{"B.enable", "B.update"}));
  EXPECT_EQ(journal.with("C."), (Lines{"C.enable", "C.update"}));
}

TEST_F(LifeCycle, ChildWithItsOwnFlagOffStaysAsleepWhenTheParentShows) {
  start();
  // Door is still hidden here, so this changes Knob's own flag without any event. Showing Door
  // then reaches Knob, finds the flag off and leaves it unawoken.
  node("World/Door/Knob").set_active(false);
  node("World/Door").set_active(true);
  frames(1);
  EXPECT_TRUE(journal.with("Knob.").empty());
  EXPECT_EQ(journal.with("Door.awake").size(), 1u);
}

TEST_F(LifeCycle, ShownThenHiddenBeforeItsFirstFrameStartsWhenShownAgain) {
  start();
  SceneObject& door = node("World/Door");
  door.set_active(true);
  // Awake and enable have already run, but start is still owed. The two hidden frames must not pay
  // it, and the second show must not repeat awake: it adds enable, and the next frame adds start
  // and update.
  door.set_active(false);
  frames(2);
  EXPECT_FALSE(journal.has("Door.start"));
  door.set_active(true);
  frames(1);
  EXPECT_EQ(journal.with("Door."), (Lines{"Door.awake", "Door.enable", "Door.disable", "Door.enable", "Door.start", "Door.update"}));
}

TEST_F(LifeCycle, MovingUnderAShownParentCountsAsShowing) {
  start();
  // Never's own flag is on and only Off kept it hidden, so the new parent alone makes it shown.
  // The hooks run inside set_parent, as no frame follows before the check.
  node("World/Off/Never").set_parent(&node("World"));
  EXPECT_EQ(journal.with("Never."), (Lines{"Never.awake", "Never.enable"}));
}

TEST_F(LifeCycle, BehaviourNeverShownIsNeverAwokenNorDestroyed) {
  start();
  frames(2);
  engine->destroy(&node("World/Off"));
  engine->destroy(&node("World/Door"));
  frames(1);
  EXPECT_TRUE(journal.with("Never.").empty());
  EXPECT_TRUE(journal.with("Door.").empty());
  EXPECT_TRUE(journal.with("Knob.").empty());
}

TEST_F(LifeCycle, DestroyingAHiddenButAwokenObjectDestroysWithoutDisabling) {
  start();
  node("World/Door").set_active(true);
  node("World/Door").set_active(false);
  journal.clear();
  // Disable was journaled when Door was hidden, before the clear, so destruction must not report
  // it again. The destroy hooks run inside this call, parent before child.
  engine->destroy(&node("World/Door"));
  EXPECT_EQ(journal.lines(), (Lines{"Door.destroy", "Knob.destroy"}));
}

TEST_F(LifeCycle, ShutDownDisablesAndDestroysEveryAwokenBehaviourOnce) {
  start();
  frames(1);
  journal.clear();
  // Tears down the engine while the fixture's journal lives on to receive the last lines. Disable
  // must still come for behaviours that are shown at that point.
  engine.reset();
  for (const char* name : {"A", "B", "C", "D"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(journal.count(std::string(name) + ".disable"), 1u);
    EXPECT_EQ(journal.count(std::string(name) + ".destroy"), 1u);
  }
  EXPECT_TRUE(journal.with("Never.").empty());
}

TEST_F(LifeCycle, ObjectMadeDuringAFrameStepsFromTheNextFrame) {
  content.add_template(traced("Spawn"));
  journal.on("A.update", [this](Behaviour&) {
    // The clone is made in frame 2 of 3. The expected list holds a single update, from frame 3; a
    // step in the frame of its creation would add a second one.
    if (engine->frame_count() == 2) engine->instantiate("Spawn", &node("World"));
  });
  start();
  frames(3);
  EXPECT_EQ(journal.with("Spawn(Clone)."),
            (Lines{"Spawn(Clone).awake", "Spawn(Clone).enable", "Spawn(Clone).start", "Spawn(Clone).update"}));
}

// What one behaviour's update does to the others shows within the same
// frame: those after it in creation order update or not as the scene now
// says; those before it have had their update.
struct SameFrameCase {
  // GoogleTest finds this through the argument's type and prints the case name in failure messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const SameFrameCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* actor;  // whose update acts
  // The second parameter is a plain function pointer, filled with in_world, so the case lambdas
  // can look objects up without capturing anything from the fixture.
  std::function<void(Engine&, SceneObject& (*)(Engine&, std::string_view))> act;
  Lines updates;  // that frame's, in order
};

// Searches below the first root, which must be World. D is a root of its own and cannot be found
// here; it can still be an actor, because actors are picked by journal name. The result is
// dereferenced, so the name must exist.
SceneObject& in_world(Engine& engine, std::string_view name) {
  return *engine.roots().front()->find_descendant(name);
}

class SameFrame : public LifeCycle, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SameFrame, LaterBehavioursSeeTheChangeAtOnce) {
  const SameFrameCase& c = GetParam();
  start();
  node("World/Door").set_active(true);  // Door and Knob start, then hide again
  frames(2);
  // Door and Knob have now been awoken and started, so a case that shows Door again needs no
  // start, and their updates can follow in the same frame.
  node("World/Door").set_active(false);
  frames(1);
  bool armed = true;
  // The exchange clears armed on the first call, so the action happens once even if the actor
  // updates again. The hook holds references to locals of this body, so the frame it acts in must
  // run before the body ends.
  journal.on(std::string(c.actor) + ".update", [&](Behaviour& b) {
    if (std::exchange(armed, false)) c.act(b.engine(), in_world);
  });
  journal.clear();
  frames(1);
  EXPECT_EQ(journal.with(".update"), c.updates);
}

// When A hides B, C goes too because it lies under B, leaving A and D. When D hides A, all four
// updates remain, since A's came before D's. The last argument turns the case name into the test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, SameFrame,
    ::testing::Values(
        SameFrameCase{"Nothing", "A", [](Engine&, auto) {}, {"A.update", "B.update", "C.update", "D.update"}},
        SameFrameCase{"HidingALaterOne", "A", [](Engine& e, auto find) { find(e, "B").set_active(false); },
                      {"A.update", "D.update"}},
        SameFrameCase{"ShowingALaterOneAgain", "A", [](Engine& e, auto find) { find(e, "Door").set_active(true); },
                      {"A.update", "Door.update", "Knob.update", "B.update", "C.update", "D.update"}},
        SameFrameCase{"DestroyingALaterOne", "A", [](Engine& e, auto find) { e.destroy(&find(e, "B")); },
                      {"A.update", "D.update"}},
        SameFrameCase{"MovingALaterOneUnderAHiddenOne", "B",
                      [](Engine& e, auto find) { find(e, "B/C").set_parent(&find(e, "Door")); },
                      {"A.update", "B.update", "D.update"}},
        SameFrameCase{"HidingAnEarlierOne", "D", [](Engine& e, auto find) { find(e, "A").set_active(false); },
                      {"A.update", "B.update", "C.update", "D.update"}}),
    [](const ::testing::TestParamInfo<SameFrameCase>& info) { return std::string(info.param.name); });

// Behaviours destroyed between frames leave the others updating once a
// frame, in order, before and after the destroyed ones are swept.
TEST_F(LifeCycle, DestroyedBetweenFramesTheOthersUpdateOnceAFrame) {
  start();
  frames(1);
  engine->destroy(&node("World/A"));
  // The first pass is the frame right after the destruction and the later ones follow it, so a
  // skipped or doubled update around the sweep would show in one of them.
  for (int frame = 0; frame < 3; ++frame) {
    journal.clear();
    frames(1);
    EXPECT_EQ(journal.with(".update"), (Lines{"B.update", "C.update", "D.update"})) << "frame " << frame;
  }
  engine->destroy(&node("World/B/C"));
  frames(1);
  journal.clear();
  frames(1);
  EXPECT_EQ(journal.with(".update"), (Lines{"B.update", "D.update"}));
}

// One frame: input (the click), frame steps, due calls, then destruction
// and the pending scene load, which starts the new scene at once.
TEST_F(CoreTest, FrameRunsInputThenStepsThenCallsThenTheSceneLoad) {
  content.add_scene("Gym", {Node("World").child(traced("A")).child(Node("Play").button().on_click("World/A", "Tracer", "Pong"))});
  content.add_scene("Home", {traced("Next")});
  // Index 1 is Home, the second scene added. The request is made from a due call, late in the
  // frame, and is still carried out in that same frame.
  journal.on("A.Ping", [](Behaviour& b) { b.engine().load_scene(1); });
  start();
  // Press and release are split over two frames, so the click, which needs the release, lands in
  // frame 2 with everything else under test.
  engine->input().queue_press({0, 0});
  frames(1);
  // Asked for after frame 1 with a delay of one frame, so it falls due in frame 2, as the @2 in
  // the expected line shows.
  behaviour("World/A").invoke("Ping", Engine::kFrameSeconds);
  engine->input().queue_release();
  journal.clear();
  frames(1);
  EXPECT_EQ(journal.lines(), (Lines{"A.Pong@2", "A.update", "A.Ping@2", "A.disable", "A.destroy", "Next.awake",
                                    "Next.enable", "Next.start"}));
}

TEST_F(LifeCycle, UnknownSceneIndexIsLoggedAndChangesNothing) {
  start();
  engine->load_scene(7);
  // A valid load would take effect at the end of a frame, so one has to pass before the unchanged
  // scene index proves anything.
  frames(1);
  EXPECT_TRUE(log.contains("no scene with index 7"));
  EXPECT_EQ(engine->scene_index(), 0);
  EXPECT_NE(engine->find("World/A"), nullptr);
}

}  // namespace
}  // namespace engine::test_support

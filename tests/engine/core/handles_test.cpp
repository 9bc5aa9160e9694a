// Weak handles, destruction and the tree's shape while objects come and go.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// Holds weak handles and raw references across destruction, slot reuse and moves in the tree, and
// checks what each of them sees. Destruction has two stages: destroy empties handles, removes the
// object from the tree and tells its behaviours at once, while a sweep in a later frame frees the
// slot. The tests therefore differ mainly in whether they run frames after destroy. The traced
// objects write to the journal, which shows the order and number of their callbacks.
class Handles : public CoreTest {
 protected:
  void SetUp() override {
    content.add_scene("Gym", {Node("World").child(traced("A")).child(traced("B", {{"target", ObjectPath{"World/A"}}})).child(traced("C"))});
    start();
  }
};

TEST_F(Handles, DestroyedObjectReadsEmptyAtOnce) {
  SceneObject& a = node("World/A");
  const ObjectHandle handle = a.handle();
  const ObjectHandle copy = handle;
  ASSERT_EQ(handle.get(), &a);

  engine->destroy(&a);

  // Same frame, before any sweep: every copy reads empty.
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(copy);
  // B's target field was filled from the scene's object path, so handles stored inside behaviours
  // must go empty just like local copies.
  EXPECT_EQ(behaviour("World/B").target.get(), nullptr);
}

TEST_F(Handles, ReusedSlotNeverAnswersForTheOldObject) {
  const ObjectHandle old = node("World/A").handle();
  engine->destroy(old.get());
  frames(1);  // the sweep frees the slot

  SceneObject& fresh = engine->create_object("Fresh");
  // Without reuse the checks below would pass trivially, so the test stops here if the new object
  // lands in another slot.
  ASSERT_EQ(fresh.handle().slot(), old.slot()) << "the test needs the freed slot to be reused";
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_FALSE(old.same_as(fresh.handle()));
  EXPECT_EQ(fresh.handle().get(), &fresh);
}

TEST_F(Handles, DelayedDestroyOfAGoneObjectSparesTheSlotsNextTenant) {
  const ObjectHandle old = node("World/A").handle();
  engine->destroy_after(old, 0.5);
  // Leaves the delayed destroy pending for an object that is already gone. It falls due at frame
  // 30, when Fresh occupies the slot, and the 60 frames below run well past that.
  engine->destroy(old.get());
  frames(1);
  SceneObject& fresh = engine->create_object("Fresh");
  ASSERT_EQ(fresh.handle().slot(), old.slot());

  frames(60);
  EXPECT_NE(fresh.handle().get(), nullptr);
}

TEST_F(Handles, DestroyAfterDelayWaitsThatLong) {
  const ObjectHandle b = node("World/B").handle();
  engine->destroy_after(b, 0.5);
  run_to(29);
  EXPECT_TRUE(b);
  frames(1);  // frame 30 = 0.5 s
  EXPECT_FALSE(b);
  EXPECT_EQ(journal.count("B.destroy"), 1u);
}

TEST_F(Handles, DestroyedObjectLeavesTheTreeAtOnce) {
  SceneObject& world = node("World");
  SceneObject& a = node("World/A");
  engine->destroy(&a);

  EXPECT_EQ(world.child_count(), 2u);
  EXPECT_EQ(world.child(0)->name(), "B") << "positions close up at once";
  EXPECT_EQ(engine->find("World/A"), nullptr);
  EXPECT_EQ(engine->find("A"), nullptr);
  // A came first in tree order, so with A gone the search by type name must give the Tracer on B,
  // now the first child.
  EXPECT_EQ(engine->find_behaviour_named("Tracer"), world.child(0)->behaviours().front().get());
  // Its behaviour is told once, and never steps again.
  EXPECT_EQ(journal.events().back(), "A.destroy");
  journal.clear();
  frames(3);
  EXPECT_TRUE(journal.with("A.").empty());
}

TEST_F(Handles, DestroyingARootDestroysItsSubtree) {
  const ObjectHandle c = node("World/C").handle();
  engine->destroy(&node("World"));
  EXPECT_FALSE(c);
  EXPECT_TRUE(engine->roots().empty());
  // No frame has run since destroy, so the callbacks of the whole subtree must already have
  // happened, once for each object.
  for (const char* name : {"A", "B", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(journal.count(std::string(name) + ".disable"), 1u);
    EXPECT_EQ(journal.count(std::string(name) + ".destroy"), 1u);
  }
  // Memory is released by the sweep, not by destroy, so frames must run before the arena can be
  // empty.
  frames(2);
  EXPECT_EQ(engine->arena().live_count(), 0u);
}

// A behaviour walks a copy of its parent's children and destroys every
// sibling from inside its frame step: nothing dangles, and the destroyed
// siblings do not step in that frame.
TEST_F(Handles, LoopOverChildrenCopyMayDestroySiblings) {
  journal.on("A.update", [this](Behaviour& self) {
    // Acts in the second frame only; the first runs undisturbed and is then cleared from the
    // journal.
    if (engine->frame_count() != 2) return;
    for (SceneObject* sibling : self.object().parent()->children())
      if (sibling != &self.object()) {
        engine->destroy(sibling);
        engine->destroy(sibling);  // twice is harmless
      }
  });
  frames(1);
  journal.clear();
  frames(1);

  // A's update is logged before its hook runs, and the callbacks of B and C follow inside it. A
  // B.update or C.update here would mean that a destroyed sibling still stepped.
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{"A.update", "B.disable", "B.destroy", "C.disable", "C.destroy"}));
  ASSERT_EQ(node("World").child_count(), 1u);
  frames(2);
  // Counts frames 2, 3 and 4, since the journal was cleared after frame 1.
  EXPECT_EQ(journal.count("A.update"), 3u);
}

TEST_F(Handles, ChildrenByPositionCountFromZeroInTreeOrder) {
  SceneObject& world = node("World");
  EXPECT_EQ(world.child(0)->name(), "A");
  EXPECT_EQ(world.child(2)->name(), "C");
  EXPECT_EQ(world.child(3), nullptr);
  SceneObject& d = engine->create_object("D", &world);
  EXPECT_EQ(world.child(3), &d);
  node("World/A").set_parent(&d);
  EXPECT_EQ(world.child(0)->name(), "B");
  EXPECT_EQ(d.child(0)->name(), "A");
}


TEST_F(Handles, MovingUnderItsOwnDescendantIsRefused) {
  SceneObject& a = node("World/A");
  SceneObject& grandchild = engine->create_object("Grandchild", &engine->create_object("Child", &a));
  // Accepting this would make a loop, A to Child to Grandchild to A, cut off from the root. The
  // call must leave the tree as it was and log the refusal.
  a.set_parent(&grandchild);
  EXPECT_EQ(a.parent(), &node("World"));
  EXPECT_TRUE(grandchild.shown());
  EXPECT_TRUE(log.contains("own descendant"));
}

// Code that still holds a raw pointer from earlier in the frame must not be
// able to hang live objects under a doomed one (or the other way round):
// the doomed memory goes at the sweep.
struct DoomedCase {
  const char* name;
  void (*act)(Engine& e, SceneObject& doomed, SceneObject& live);
  friend void PrintTo(const DoomedCase& c, std::ostream* os) { *os << c.name; }
};

class DoomedParents : public Handles, public ::testing::WithParamInterface<DoomedCase> {};

TEST_P(DoomedParents, NothingLiveEndsUpUnderADestroyedObject) {
  content.add_template(traced("Plate"));
  // Both references are taken before the destroy, because node() throws for an object that has
  // left the tree.
  SceneObject& doomed = node("World/A");
  SceneObject& live = node("World/B");
  engine->destroy(&doomed);
  GetParam().act(*engine, doomed, live);
  // Lets the sweep run, after which doomed refers to freed memory and must not be used again.
  frames(2);
  // Every object still reachable walks a chain of live parents.
  for (SceneObject* root : engine->roots()) {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
      EXPECT_FALSE(o.destroyed()) << o.path();
      for (SceneObject* c : o.children()) walk(*c);
    };
    walk(*root);
  }
  EXPECT_EQ(engine->find("A"), nullptr);
  EXPECT_EQ(engine->find("Plate(Clone)/Plate(Clone)"), nullptr);
  // Holds for each case, including the one that asks for B to be moved under the doomed object:
  // the move is ignored and B stays where it was.
  EXPECT_EQ(engine->find("World/B"), &live);
  (void)engine->find("Loose");
  (void)engine->find("Plate(Clone)");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DoomedParents,
    ::testing::Values(
        DoomedCase{"LiveMovedUnderDoomed", [](Engine&, SceneObject& doomed, SceneObject& live) { live.set_parent(&doomed); }},
        DoomedCase{"DoomedMovedUnderLive", [](Engine&, SceneObject& doomed, SceneObject& live) { doomed.set_parent(&live); }},
        DoomedCase{"DoomedMadeARoot", [](Engine&, SceneObject& doomed, SceneObject&) { doomed.set_parent(nullptr); }},
        DoomedCase{"CreatedUnderDoomed", [](Engine& e, SceneObject& doomed, SceneObject&) { e.create_object("Loose", &doomed); }},
        DoomedCase{"InstantiatedUnderDoomed",
                   [](Engine& e, SceneObject& doomed, SceneObject&) { e.instantiate("Plate", &doomed); }}),
    [](const ::testing::TestParamInfo<DoomedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test_support

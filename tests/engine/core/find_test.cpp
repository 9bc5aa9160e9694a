// Find by path: shown objects only, any object may start the path, and every
// name in it must match the real chain of parents.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// Checks engine->find by looking up a path and comparing the full path of the result, or null,
// with a table row. The rows share one scene in which several names occur more than once, so a
// search that stops at the first matching name, or ignores hidden ancestors, gives a wrong answer.
// Two further tests build their own small scenes: one changes the scene between searches, the
// other checks that require returns null and logs the path when nothing matches.
struct FindCase {
  friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.path; }
  const char* path;
  const char* found;  // full path of the object expected, "" for none
};

class FindByPath : public CoreTest, public ::testing::WithParamInterface<FindCase> {
 protected:
  void SetUp() override {
    // The names A, B, C and Slot are repeated on purpose. Where two objects share a name, either
    // the parents or being hidden must decide between them, so moving or showing a node here can
    // change the answer of several rows.
    content.add_scene(
        "Gym", {Node("World")
                    .child(Node("A").child(Node("B").child(Node("C")).child(Node("Shy").hidden())))
                    .child(Node("Closed").hidden().child(Node("Inside").child(Node("C"))))
                    .child(Node("Panels")
                               .child(Node("Left").hidden().child(Node("Slot")))
                               .child(Node("Right").child(Node("Slot"))))
                    .child(Node("Deep").child(Node("Deeper").child(Node("B").child(Node("Leaf"))))),
                Node("Second").child(Node("A").child(Node("X")))});
    start();
  }
};

TEST_P(FindByPath, FindsOnlyTheShownObjectWhoseParentsMatch) {
  const FindCase& c = GetParam();
  SceneObject* found = engine->find(c.path);
  if (std::string(c.found).empty()) {
    // Streaming found->path() is only reached on failure, when found is known not to be null.
    EXPECT_EQ(found, nullptr) << "found " << found->path();
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->path(), c.found);
  }
}

// B/Leaf shows why a failed candidate must not end the search: World/A/B also matches the first
// name but has no Leaf, so the answer has to come from World/Deep/Deeper/B.
INSTANTIATE_TEST_SUITE_P(
    Paths, FindByPath,
    ::testing::Values(FindCase{"World/A/B/C", "World/A/B/C"},
                      FindCase{"A/B/C", "World/A/B/C"},          // first name need not be a root
                      FindCase{"B/C", "World/A/B/C"},
                      FindCase{"C", "World/A/B/C"},              // the twin under Closed is hidden
                      FindCase{"Deeper/B/Leaf", "World/Deep/Deeper/B/Leaf"},
                      FindCase{"B/Leaf", "World/Deep/Deeper/B/Leaf"},
                      FindCase{"World", "World"},
                      FindCase{"A/X", "Second/A/X"},             // two objects named A: the one with X
                      FindCase{"Slot", "World/Panels/Right/Slot"},
                      FindCase{"Right/Slot", "World/Panels/Right/Slot"},
                      FindCase{"Left/Slot", ""},                 // hidden ancestor
                      FindCase{"A/B/Shy", ""},                   // hidden leaf
                      FindCase{"Shy", ""},
                      FindCase{"Closed", ""},
                      FindCase{"Inside/C", ""},
                      FindCase{"X/B/C", ""},                     // wrong parent name
                      FindCase{"World/B/C", ""},                 // a skipped level is no match
                      FindCase{"Second/B/C", ""},
                      FindCase{"A/C", ""},
                      FindCase{"B/C/Nothing", ""},
                      FindCase{"Nobody", ""}));

TEST_F(CoreTest, FindFollowsShowingRenamingAndDestroying) {
  content.add_scene("Gym", {Node("World").child(Node("Box").hidden().child(Node("Lid")))});
  start();
  EXPECT_EQ(engine->find("Box/Lid"), nullptr);

  SceneObject& box = node("World/Box");
  // Lid itself was never hidden; showing its parent is enough to make it findable.
  box.set_active(true);
  EXPECT_EQ(engine->find("Box/Lid"), &node("World/Box/Lid"));

  // The old path must fail and the new one succeed with no frame run in between, so a rename takes
  // effect at once.
  box.set_name("Crate");
  EXPECT_EQ(engine->find("Box/Lid"), nullptr);
  EXPECT_EQ(engine->find("World/Crate/Lid"), &node("World/Crate/Lid"));

  engine->destroy(&box);
  EXPECT_EQ(engine->find("Crate/Lid"), nullptr);
  // The child goes with its destroyed parent, even when searched for by its own name alone.
  EXPECT_EQ(engine->find("Lid"), nullptr);
}

TEST_F(CoreTest, RequireLogsWhatWasMissing) {
  content.add_scene("Gym", {Node("World")});
  start();
  // A missing object is reported through a null result and a log line, not an exception.
  EXPECT_EQ(engine->require("World/Missing"), nullptr);
  EXPECT_TRUE(log.contains("not found: World/Missing"));
  EXPECT_NE(engine->require("World"), nullptr);
}

}  // namespace
}  // namespace engine::test_support

// A kept find answers as a fresh find does after every kind of change to the
// scene, and keeps its answer while nothing changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/cached_find.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lookup = std::function<SceneObject&(std::string_view)>;

// One change to the scene, with the path searched before and after it. The change gets its objects
// through the Lookup, because it is a plain function outside the fixture.
struct SceneChange {
  // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
  // raw bytes of the struct.
  friend void PrintTo(const SceneChange& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* path;
  std::function<void(Engine&, const Lookup&)> change;
  const char* found_after;  // full path expected after the change, "" for none
};

// Builds the scene afresh for each case. It has two Bikes, and the one under the hidden Garage
// must not be found until Garage is shown.
class KeptFind : public CoreTest, public ::testing::WithParamInterface<SceneChange> {
 protected:
  void SetUp() override {
    content.add_scene("Gym", {Node("World")
                                  .child(Node("Shelf").child(Node("Bike")))
                                  .child(Node("Garage").hidden().child(Node("Bike")))
                                  .child(Node("Yard"))});
    start();
  }
};

TEST_P(KeptFind, AnswersAsAFreshFindAfterTheChange) {
  const SceneChange& c = GetParam();
  // Both forms are tested side by side: one is given the path on each call, the other once when
  // made. Each must agree with a fresh engine find.
  CachedFind kept;
  CachedFind fixed(c.path);  // made with its one path
  SceneObject* before = kept.find(*engine, c.path);
  EXPECT_EQ(before, engine->find(c.path));
  EXPECT_EQ(fixed.get(*engine), before);
  EXPECT_EQ(kept.find(*engine, c.path), before);  // nothing changed in between

  // node() is a protected member of the fixture, so it is handed over wrapped in a lambda. It also
  // reaches hidden objects, which find does not.
  c.change(*engine, [this](std::string_view path) -> SceneObject& { return node(path); });
  SceneObject* after = kept.find(*engine, c.path);
  EXPECT_EQ(after, engine->find(c.path));
  EXPECT_EQ(fixed.get(*engine), after);
  if (std::string(c.found_after).empty()) {
    // The message is evaluated only when the check fails, and then after is not null, so path()
    // can be called.
    EXPECT_EQ(after, nullptr) << "found " << after->path();
  } else {
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->path(), c.found_after);
  }
}

// Hiding, renaming and destroying must drop a kept object. The last two cases start from a path
// that finds nothing, so a kept null has to be dropped as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptFind,
    ::testing::Values(
        SceneChange{"hide", "Bike", [](Engine&, const Lookup& node) { node("World/Shelf").set_active(false); }, ""},
        SceneChange{"hide_then_show_the_twin", "Bike",
                    [](Engine&, const Lookup& node) {
                      node("World/Shelf").set_active(false);
                      node("World/Garage").set_active(true);
                    },
                    "World/Garage/Bike"},
        SceneChange{"rename_the_parent", "Shelf/Bike", [](Engine&, const Lookup& node) { node("World/Shelf").set_name("Rack"); },
                    ""},
        SceneChange{"rename_into_the_path", "Yard",
                    [](Engine&, const Lookup& node) {
                      // Order matters: Yard gives up its name before Shelf takes it. The full path
                      // World/Yard is the same before and after but belongs to another object, so
                      // the comparison with the fresh find is what catches a stale answer.
                      node("World/Yard").set_name("Lawn");
                      node("World/Shelf").set_name("Yard");
                    },
                    "World/Yard"},
        SceneChange{"destroy", "Bike", [](Engine& e, const Lookup& node) { e.destroy(&node("World/Shelf/Bike")); }, ""},
        SceneChange{"move_under_another_parent", "Yard/Bike",
                    [](Engine&, const Lookup& node) { node("World/Shelf/Bike").set_parent(&node("World/Yard")); },
                    "World/Yard/Bike"},
        SceneChange{"make_a_new_object", "Yard/Bike", [](Engine& e, const Lookup& node) { e.create_object("Bike", &node("World/Yard")); },
                    "World/Yard/Bike"}));

// No change to the scene separates these calls, so a kept answer must be tied to its path as well
// as to the state of the scene. The last path matches nothing and must not return the Yard found
// just before.
TEST_F(CoreTest, KeptFindFollowsANewPathAtOnce) {
  content.add_scene("Gym", {Node("World").child(Node("Shelf").child(Node("Bike"))).child(Node("Yard"))});
  start();
  CachedFind kept;
  EXPECT_EQ(kept.find(*engine, "Bike"), &node("World/Shelf/Bike"));
  EXPECT_EQ(kept.find(*engine, "Yard"), &node("World/Yard"));  // same scene, another path
  EXPECT_EQ(kept.find(*engine, "Nothing"), nullptr);
}

}  // namespace
}  // namespace engine::test_support

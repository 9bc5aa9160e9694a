// Copies of templates: names, placement, and what their behaviours see.

#include <gtest/gtest.h>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// Content goes in before start(). The tag "plate" matters: label() prefers it to the object name,
// so journal lines read "plate.awake" and not "Plate(Clone).awake".
class Templates : public CoreTest {
 protected:
  void SetUp() override {
    content.add_template(Node("Plate")
                             .at(5, 6)
                             .with(content.type("Tracer"), {{"target", ObjectPath{"Rim"}}, {"tag", std::string("plate")}})
                             .child(Node("Rim")));
    // Rack is active and Closet is not, so one scene serves both for copies that wake at once and
    // for copies that must wait.
    content.add_scene("Gym", {Node("World").child(Node("Rack")).child(Node("Closet").hidden())});
    start();
  }
};

TEST_F(Templates, CopyIsNamedCloneAndPlacedUnderTheParent) {
  SceneObject& rack = node("World/Rack");
  SceneObject* plate = engine->instantiate("Plate", &rack);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->name(), "Plate(Clone)");
  EXPECT_EQ(plate->parent(), &rack);
  EXPECT_EQ(rack.child(0), plate);
  EXPECT_EQ(plate->local_position(), (Vec3{5, 6, 0}));
  EXPECT_EQ(engine->find("World/Rack/Plate(Clone)/Rim"), plate->child(0)) << "children keep their names";
  // Object fields in a template point into the copy itself.
  EXPECT_EQ(plate->behaviour<Tracer>()->target.get(), plate->child(0));
  // The exact list also proves that start has not run: no frame has passed since instantiate().
  EXPECT_EQ(journal.events(), (std::vector<std::string>{"plate.awake", "plate.enable"}));
}

TEST_F(Templates, EveryCopyIsItsOwnTree) {
  SceneObject* first = engine->instantiate("Plate", &node("World/Rack"));
  SceneObject* second = engine->instantiate("Plate", &node("World/Rack"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Both copies carry the same names and paths, so a lookup by full path could land on the first
  // copy's Rim.
  EXPECT_EQ(second->behaviour<Tracer>()->target.get(), second->child(0));
  engine->destroy(first);
  EXPECT_NE(second->child(0), nullptr);
  // No frame runs after destroy(), so the destroyed copy must leave its parent's child list at
  // once for second to become child 0.
  EXPECT_EQ(node("World/Rack").child(0), second);
}

TEST_F(Templates, CopyWithoutParentIsARoot) {
  SceneObject* plate = engine->instantiate("Plate");
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->parent(), nullptr);
  EXPECT_EQ(engine->roots().back(), plate);
}

TEST_F(Templates, CopyUnderAHiddenParentSleepsUntilShown) {
  SceneObject* plate = engine->instantiate("Plate", &node("World/Closet"));
  ASSERT_NE(plate, nullptr);
  // lines() rather than events(), so that a stray update would fail this too.
  EXPECT_TRUE(journal.lines().empty());
  node("World/Closet").set_active(true);
  EXPECT_EQ(journal.events(), (std::vector<std::string>{"plate.awake", "plate.enable"}));
}

TEST_F(Templates, UnknownTemplateReturnsNullAndLogs) {
  // A misspelling of "Plate"; the log must repeat the name asked for, and nothing half made may
  // stay under Rack.
  EXPECT_EQ(engine->instantiate("Pate", &node("World/Rack")), nullptr);
  EXPECT_TRUE(log.contains("Pate"));
  EXPECT_EQ(node("World/Rack").child_count(), 0u);
}

}  // namespace
}  // namespace engine::test_support

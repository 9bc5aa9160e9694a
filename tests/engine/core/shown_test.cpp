// Whether an object is shown, asked between and during changes to the tree:
// the answer the engine keeps must always be the one the tree gives now.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// Shown, worked out from the tree alone.
bool shown_by_the_tree(const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->parent())
    if (!o->active_self() || o->destroyed()) return false;
  return true;
}

// Random changes of every kind, each followed by asking every object, and
// frames between them so destroyed objects are swept and slots reused.
TEST_F(CoreTest, ShownFollowsEveryChangeToTheTree) {
  content.add_scene("Gym", {Node("World").child(Node("A").child(Node("A1"))).child(Node("B").hidden())});
  start();
  std::mt19937 random(7);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  std::vector<ObjectHandle> objects;
  for (const char* path : {"World", "World/A", "World/A/A1", "World/B"}) objects.push_back(node(path).handle());
  auto live = [&] {
    std::erase_if(objects, [](const ObjectHandle& h) { return h.get() == nullptr; });
    return objects.size();
  };
  for (int step = 0; step < 3000; ++step) {
    if (live() == 0) objects.push_back(engine->create_object("Root").handle());
    SceneObject& some = *objects[pick(objects.size())];
    switch (pick(6)) {
      case 0: objects.push_back(engine->create_object("Made", &some).handle()); break;
      case 1: some.set_active(!some.active_self()); break;
      case 2: some.set_parent(objects[pick(objects.size())].get()); break;  // refused under its own descendant
      case 3: some.set_parent(nullptr); break;
      case 4:
        if (pick(4) == 0) engine->destroy(&some);
        break;
      case 5: frames(1); break;
    }
    for (const ObjectHandle& h : objects) {
      const SceneObject* o = h.get();
      if (o != nullptr) {
        ASSERT_EQ(o->shown(), shown_by_the_tree(*o)) << o->path() << " at step " << step;
      }
    }
  }
}

// Behaviours ask whether they are shown while their object is being hidden
// or destroyed; what they were told then must not outlive the change.
TEST_F(CoreTest, ShownAskedDuringADestructionIsNotKeptAfterIt) {
  content.add_scene("Gym", {Node("World").child(traced("Door"))});
  start();
  bool door_while_leaving = false;
  journal.on("Door.destroy", [&](Behaviour& b) { door_while_leaving = b.object().shown(); });
  SceneObject& door = node("World/Door");
  engine->destroy(&door);
  EXPECT_TRUE(door_while_leaving) << "taken out of the tree, not yet marked destroyed";
  EXPECT_FALSE(door.shown());
}

TEST_F(CoreTest, ShowingAnAncestorShowsTheWholeBranchAtOnce) {
  content.add_scene("Gym", {Node("World").hidden().child(Node("Panel").child(Node("Button").child(Node("Text"))))});
  start();
  SceneObject& text = node("World/Panel/Button/Text");
  SceneObject& panel = node("World/Panel");
  EXPECT_FALSE(text.shown());
  node("World").set_active(true);
  EXPECT_TRUE(text.shown());
  panel.set_active(false);
  EXPECT_FALSE(text.shown());
  EXPECT_TRUE(node("World").shown());
  node("World/Panel/Button").set_parent(&node("World"));
  EXPECT_TRUE(text.shown()) << "moved out from under the hidden panel";
}

}  // namespace
}  // namespace engine::test_support

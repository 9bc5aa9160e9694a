// One live instance of a controller class per run, held in the run's context.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/single_instance.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Instance = SingleInstance<OneOnly>;

class SingleInstanceTest : public CoreTest {
 protected:
  // The tag is both the object's name and the behaviour's tag, so one string serves engine->find,
  // live_tag and the journal. With newest false the copy already live stays; with newest true the
  // later copy takes over.
  Node one(const std::string& tag, bool newest = false) {
    return Node(tag).with(content.type("OneOnly"), {{"tag", tag}, {"newest", newest}});
  }
  // Gives "none" when no instance is live, so tests can compare strings without checking for null;
  // no copy should carry that tag.
  std::string live_tag() const {
    const OneOnly* live = Instance::live(*engine);
    return live != nullptr ? live->tag : "none";
  }
};

TEST_F(SingleInstanceTest, FirstCopyStaysLiveAndLaterCopiesRemoveThemselves) {
  content.add_scene("Home", {one("first"), one("twin")});
  content.add_scene("Gym", {one("second")});
  start();
  EXPECT_EQ(live_tag(), "first");
  EXPECT_TRUE(journal.has("twin.duplicate")) << "a second copy in the same scene stands down too";

  engine->load_scene(1);
  // load_scene only asks for the load; the new copy appears at the end of this frame.
  frames(1);
  EXPECT_EQ(live_tag(), "first");
  EXPECT_TRUE(journal.has("second.duplicate"));
  EXPECT_EQ(engine->find("second"), nullptr);
}

TEST_F(SingleInstanceTest, NextCopyBecomesLiveOnceTheLiveOneIsDestroyed) {
  content.add_scene("Home", {one("first")});
  content.add_scene("Gym", {one("second")});
  start();
  // Empties the live place before Gym loads, so "second" meets no rival there and must not report
  // itself as a duplicate.
  engine->destroy(engine->find("first"));
  frames(1);
  EXPECT_EQ(live_tag(), "none") << "a destroyed instance is never handed out";

  engine->load_scene(1);
  frames(1);
  EXPECT_EQ(live_tag(), "second");
  EXPECT_FALSE(journal.has("second.duplicate"));
}

TEST_F(SingleInstanceTest, NewestCopyTakesOverWhenEachSceneBringsItsOwn) {
  content.add_scene("Home", {one("home", true)});
  content.add_scene("Gym", {one("gym", true)});
  start();
  EXPECT_EQ(live_tag(), "home");
  engine->load_scene(1);
  frames(1);
  EXPECT_EQ(live_tag(), "gym");
  EXPECT_FALSE(journal.has("gym.duplicate"));
}

TEST_F(SingleInstanceTest, RelaunchStartsWithoutALiveInstance) {
  content.add_scene("Home", {one("first")});
  start();
  ASSERT_EQ(live_tag(), "first");
  // Replaces the engine while the registered content stays, so scene 0 can be loaded again. A live
  // instance left over from the old run would make the new "first" journal a duplicate.
  make_engine();
  EXPECT_EQ(live_tag(), "none") << "the instance belongs to the run, not the process";
  engine->load_scene_now(0);
  EXPECT_EQ(live_tag(), "first");
  EXPECT_FALSE(journal.has("first.duplicate"));
}

}  // namespace
}  // namespace engine::test_support

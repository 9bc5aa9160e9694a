// Scene loads, objects kept across them, and finding a controller by class.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lines = std::vector<std::string>;

class Survivors : public CoreTest {
 protected:
  // Starts every test in Home (index 0), with Gym at index 1. Both scenes bring a root called
  // Music, told apart by tag, and only Home's has a Speaker, which shows whose Music survived.
  // Sofa is there to be torn down and Bench to arrive.
  void SetUp() override {
    const BehaviourType* keeper = content.type("Keeper");
    content.add_scene("Home", {Node("Music").with(keeper, {{"tag", std::string("first")}}).child(traced("Speaker")),
                               traced("Sofa")});
    content.add_scene("Gym", {traced("Bench"), Node("Music").with(keeper, {{"tag", std::string("second")}})});
    start();
  }
};

TEST_F(Survivors, SurvivorKeepsItsBehavioursAndTheNewCopyRemovesItself) {
  // The handle tests false once its object is gone, so it can be checked after the load. The raw
  // Keeper pointer is kept only to compare addresses, proving that the same behaviour survived and
  // was not rebuilt.
  const ObjectHandle music = node("Music").handle();
  Keeper* survivor = music->behaviour<Keeper>();
  frames(1);
  journal.clear();

  engine->load_scene(1);
  EXPECT_TRUE(engine->scene_load_pending());
  frames(1);

  ASSERT_EQ(engine->scene_index(), 1);
  EXPECT_TRUE(music) << "the survivor is still there";
  EXPECT_EQ(engine->find_behaviour<Keeper>(), survivor);
  EXPECT_EQ(engine->find("Music"), music.get()) << "only one Music after the load";
  EXPECT_NE(engine->find("Music/Speaker"), nullptr) << "its children came with it";
  EXPECT_TRUE(journal.has("second.duplicate"));
  EXPECT_FALSE(journal.has("second.start"));
  // The one update comes from the frame that carried out the load, because frame steps run before
  // it.
  EXPECT_EQ(journal.with("first."), Lines{"first.update"}) << "the survivor is not awoken or enabled again";
  EXPECT_TRUE(journal.has("Sofa.destroy"));
  EXPECT_FALSE(journal.has("Speaker.destroy"));
  EXPECT_TRUE(journal.has("Bench.start"));

  journal.clear();
  frames(2);
  EXPECT_EQ(journal.count("first.update"), 2u);
  EXPECT_EQ(journal.count("Speaker.update"), 2u);
  EXPECT_TRUE(journal.with("second.").empty());
}

TEST_F(Survivors, ReloadingTheFirstSceneAlsoKeepsOneCopy) {
  const ObjectHandle music = node("Music").handle();
  // The reloaded copy also has the tag "first", and the journal has not been cleared since the
  // start. The single awake is therefore the original's, while the duplicate line is the new
  // copy's.
  engine->load_scene(0);
  frames(1);
  EXPECT_TRUE(music);
  EXPECT_EQ(journal.count("first.awake"), 1u);
  EXPECT_EQ(journal.count("first.duplicate"), 1u) << "the copy from the reloaded scene";
  // Counts the roots because find returns a single object and would not reveal a second Music.
  int musics = 0;
  for (SceneObject* root : engine->roots()) musics += root->name() == "Music" ? 1 : 0;
  EXPECT_EQ(musics, 1);
}

TEST_F(Survivors, KeepingAChildKeepsItsWholeRoot) {
  // Sofa has no Keeper and is normally destroyed by a load, so this call alone is what saves it.
  engine->keep_across_loads(node("Sofa"));
  engine->load_scene(1);
  frames(1);
  EXPECT_NE(engine->find("Sofa"), nullptr);
  EXPECT_FALSE(journal.has("Sofa.destroy"));
}

TEST_F(Survivors, SceneLoadClearsTheSelection) {
  SceneObject& sofa = node("Sofa");
  sofa.add_button();
  engine->input().set_selected(sofa.handle());
  // Keeps Sofa alive through the load, so the empty selection at the end comes from the load
  // clearing it and not from the selected object having died.
  engine->keep_across_loads(sofa);
  engine->load_scene(1);
  frames(1);
  EXPECT_EQ(engine->input().selected(), nullptr);
}

TEST_F(Survivors, SceneLoadWaitsForTheEndOfTheFrame) {
  journal.on("Speaker.update", [this](Behaviour&) { engine->load_scene(1); });
  frames(1);
  // The rest of the frame still steps in the old scene.
  EXPECT_TRUE(journal.has("Sofa.update"));
  // The three steps must come in this order: the old scene finishes its frame, is torn down, and
  // only then does the new scene awake.
  EXPECT_LT(journal.index_of("Sofa.update"), journal.index_of("Sofa.destroy"));
  EXPECT_LT(journal.index_of("Sofa.destroy"), journal.index_of("Bench.awake"));
  EXPECT_EQ(engine->scene_index(), 1);
}

// A load tears down the old scene's objects and with them their tasks; a
// survivor's own tasks and calls go on, as its behaviours do.
TEST_F(Survivors, SurvivorsTasksAndCallsCarryOn) {
  node("Music").behaviour<Keeper>()->start_task("beat", 0.5, [this] { journal.add("beat@" + std::to_string(engine->frame_count())); });
  behaviour("Music/Speaker").invoke("Ping", 1);
  behaviour("Sofa").invoke("Ping", 1);
  engine->load_scene(1);
  // At 60 frames a second, 0.5 s falls on frame 30 and 1 s on frame 60, so 70 frames pass both.
  // Sofa's Ping was due at frame 60 too, but Sofa went with the load at the end of frame 1.
  frames(70);
  EXPECT_EQ(journal.with("@"), (Lines{"beat@30", "Speaker.Ping@60"}));
}

TEST_F(Survivors, OldSceneIsFreedAtTheLoad) {
  engine->load_scene(1);
  frames(2);  // the second Music removed itself during the load: freed at the next sweep
  // Music and Speaker stay, Bench arrives; Sofa and the second Music are gone.
  EXPECT_EQ(engine->arena().live_count(), 3u);
}

TEST_F(CoreTest, FindBehaviourReturnsTheLiveShownInstance) {
  content.add_scene("Gym", {traced("Hidden").hidden(), traced("Shown"), traced("Later")});
  start();
  EXPECT_EQ(engine->find_behaviour<Tracer>(), &behaviour("Shown"));
  EXPECT_EQ(engine->find_behaviour<Keeper>(), nullptr);
  // No frame runs between the destructions and the lookups, so the search itself has to pass over
  // destroyed objects that have not been swept yet.
  engine->destroy(&node("Shown"));
  EXPECT_EQ(engine->find_behaviour<Tracer>(), &behaviour("Later")) << "at once, before the sweep";
  engine->destroy(&node("Later"));
  EXPECT_EQ(engine->find_behaviour<Tracer>(), nullptr);
  EXPECT_EQ(engine->find_behaviour_named("Tracer"), &behaviour("Hidden")) << "by name, hidden ones count";
}

}  // namespace
}  // namespace engine::test_support

// Timed tasks: when they run, and everything that cancels them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

class Tasks : public CoreTest {
 protected:
  void SetUp() override {
    content.add_scene("Gym", {Node("World").child(Node("Rack").child(traced("Bar"))).child(traced("Coach"))});
    content.add_scene("Home", {traced("Sofa")});
    start();
  }
  // Starts a task of `seconds` on Bar that journals the frame it ran on.
  void start_bar_task(double seconds) {
    behaviour("World/Rack/Bar").start_task("lift", seconds, [this] { journal.add("lift@" + std::to_string(engine->frame_count())); });
  }
};

TEST_F(Tasks, RunsOnceOnExactlyTheEighteenthFrameForPointThreeSeconds) {
  // Sums of 1/60 drift from 0.3; whatever frame a task starts on, it must
  // land on the 18th frame after, not the 17th or the 19th.
  for (int round = 0; round < 40; ++round) {
    const std::uint64_t begin = engine->frame_count();
    SCOPED_TRACE("started after frame " + std::to_string(begin));
    journal.clear();
    start_bar_task(0.3);
    frames(17);
    EXPECT_TRUE(journal.with("lift@").empty());
    frames(1);
    EXPECT_EQ(journal.with("lift@"), std::vector<std::string>{"lift@" + std::to_string(begin + 18)});
    frames(round % 7);  // vary the phase: 18 + 0..6 frames a round
    EXPECT_EQ(journal.with("lift@").size(), 1u);
  }
}

TEST_F(Tasks, StartedInsideAFrameStepCountsFromThatFrame) {
  journal.on("Coach.update", [this](Behaviour&) {
    if (engine->frame_count() == 5) start_bar_task(0.3);
  });
  frames(40);
  EXPECT_EQ(journal.with("lift@"), std::vector<std::string>{"lift@23"});
}

TEST_F(Tasks, TasksWithEqualDelaysRunInTheOrderStarted) {
  Tracer& bar = behaviour("World/Rack/Bar");
  journal.clear();
  for (const char* name : {"first", "second", "third"})
    bar.start_task(name, 0.1, [this, name] { journal.add(name); });
  frames(6);
  EXPECT_EQ(journal.events(), (std::vector<std::string>{"first", "second", "third"}));
}

// Frames before the earliest due entry skip the scheduler: a sooner entry,
// whether started between frames or by a running one, must still move that
// earliest time forward.
TEST_F(Tasks, SoonerTaskStartedAfterLaterOnesRunsOnItsOwnFrame) {
  Tracer& bar = behaviour("World/Rack/Bar");
  auto mark = [this](const char* name) { return [this, name] { journal.add(name + ("@" + std::to_string(engine->frame_count()))); }; };
  bar.start_task("late", 2, mark("late"));
  frames(10);
  bar.start_task("soon", 0.1, mark("soon"));
  bar.start_task("chain", 0.5, [&bar, this, mark] {
    mark("chain")();
    bar.start_task("next", 0, mark("next"));  // due at once: the next frame
  });
  bar.start_task("later", 1.5, mark("later"));
  frames(200);
  EXPECT_EQ(journal.with("@"), (std::vector<std::string>{"soon@16", "chain@40", "next@41", "later@100", "late@120"}));
}

TEST_F(Tasks, TaskThatHidesAnotherObjectCancelsItsTaskDueTheSameFrame) {
  behaviour("World/Coach").start_task("whistle", 0.3, [this] {
    journal.add("whistle");
    node("World/Rack").set_active(false);
  });
  start_bar_task(0.3);
  frames(30);
  EXPECT_TRUE(journal.has("whistle"));
  EXPECT_TRUE(journal.with("lift@").empty());
}

TEST_F(Tasks, DueTasksRunAfterTheFrameSteps) {
  start_bar_task(0.3);
  run_to(17);
  journal.clear();
  frames(1);
  EXPECT_EQ(journal.lines(), (std::vector<std::string>{"Bar.update", "Coach.update", "lift@18"}));
}

struct CancelCase {
  friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(Engine&)> act;  // at frame 5, while everything is shown
  bool runs;
};

void show_tree(SceneObject& o) {
  o.set_active(true);
  for (SceneObject* c : o.children()) show_tree(*c);
}

class TaskCancel : public Tasks, public ::testing::WithParamInterface<CancelCase> {};

// A task of 0.3 s started at frame 0, something happens at frame 5; the task
// must not run, not even once its object is shown again.
TEST_P(TaskCancel, TaskIsCancelledForGood) {
  start_bar_task(0.3);
  frames(5);
  GetParam().act(*engine);
  frames(30);
  for (SceneObject* root : engine->roots()) show_tree(*root);
  frames(30);
  EXPECT_EQ(journal.with("lift@").size(), GetParam().runs ? 1u : 0u);
}

Tracer& tracer_at(Engine& e, std::string_view path) { return *e.find(path)->behaviour<Tracer>(); }

INSTANTIATE_TEST_SUITE_P(
    Causes, TaskCancel,
    ::testing::Values(
        CancelCase{"Nothing", [](Engine&) {}, true},
        CancelCase{"StopAllTasks", [](Engine& e) { tracer_at(e, "World/Rack/Bar").stop_all_tasks(); }, false},
        CancelCase{"HideObject", [](Engine& e) { e.find("World/Rack/Bar")->set_active(false); }, false},
        CancelCase{"HideAncestor", [](Engine& e) { e.find("World")->set_active(false); }, false},
        CancelCase{"HideAndShowAtOnce",
                   [](Engine& e) {
                     SceneObject* rack = e.find("World/Rack");
                     rack->set_active(false);
                     rack->set_active(true);
                   },
                   false},
        CancelCase{"DestroyObject", [](Engine& e) { e.destroy(e.find("World/Rack/Bar")); }, false},
        CancelCase{"DestroyAncestor", [](Engine& e) { e.destroy(e.find("World/Rack")); }, false},
        CancelCase{"LoadScene", [](Engine& e) { e.load_scene(1); }, false},
        CancelCase{"ReloadSameScene", [](Engine& e) { e.load_scene(0); }, false},
        CancelCase{"OtherBehaviourStops", [](Engine& e) { tracer_at(e, "World/Coach").stop_all_tasks(); }, true},
        CancelCase{"SiblingHidden", [](Engine& e) { e.find("World/Coach")->set_active(false); }, true}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// A behaviour that starts a task while it is being hidden or destroyed must
// not get it run later (its memory is gone by then).
struct LateStartCase {
  friend void PrintTo(const LateStartCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* event;  // where Bar starts the task
  std::function<void(Engine&)> act;
};

class TaskStartedWhileLeaving : public Tasks, public ::testing::WithParamInterface<LateStartCase> {};

TEST_P(TaskStartedWhileLeaving, NeverRuns) {
  journal.on(std::string("Bar.") + GetParam().event, [this](Behaviour& self) {
    self.start_task("late", 0.1, [this] { journal.add("late ran"); });
    self.invoke("Pong", 0.1);
  });
  frames(1);
  GetParam().act(*engine);
  frames(30);
  EXPECT_FALSE(journal.has("late ran"));
  EXPECT_TRUE(journal.with("Bar.Pong").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Events, TaskStartedWhileLeaving,
    ::testing::Values(LateStartCase{"DisableOnHide", "disable", [](Engine& e) { e.find("World/Rack")->set_active(false); }},
                      LateStartCase{"DisableOnDestroy", "disable", [](Engine& e) { e.destroy(e.find("World/Rack")); }},
                      LateStartCase{"DestroyOnDestroy", "destroy", [](Engine& e) { e.destroy(e.find("World/Rack")); }},
                      LateStartCase{"DestroyOnSceneLoad", "destroy", [](Engine& e) { e.load_scene(1); }}),
    [](const ::testing::TestParamInfo<LateStartCase>& info) { return std::string(info.param.name); });

// Awake that hides its own object before it is ever enabled: a task it
// started there is cancelled by that hiding like any other.
TEST_F(CoreTest, TaskStartedInAwakeIsCancelledWhenAwakeHidesTheObject) {
  content.add_scene("Gym", {Node("World").child(traced("Shy"))});
  journal.on("Shy.awake", [this](Behaviour& self) {
    self.start_task("peek", 0.2, [this] { journal.add("peek ran"); });
    self.object().set_active(false);
  });
  start();
  frames(30);
  EXPECT_FALSE(journal.has("peek ran"));
}

}  // namespace
}  // namespace engine::test_support

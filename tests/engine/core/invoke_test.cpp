// Delayed and repeated calls of behaviour methods by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lines = std::vector<std::string>;

// Schedules a behaviour's methods by name with invoke and invoke_repeating, runs to chosen frames,
// and compares the journalled calls with exact frame numbers. Delays are in seconds at 60 frames a
// second, so a delay of 3 is due 180 frames after the call. A behaviour has at most one waiting
// call per method name, and a new one replaces it. The scheduler's pending count shows whether
// cancelled, failed or finished calls leave anything behind.
class Invoke : public CoreTest {
 protected:
  void SetUp() override {
    content.add_scene("Gym", {Node("World").child(traced("Clock"))});
    start();
  }
  Tracer& clock() { return behaviour("World/Clock"); }
  Lines pings() const { return journal.with(".Ping@"); }
};

TEST_F(Invoke, RepeatingCallFirstRunsOnFrame180ThenEvery180) {
  clock().invoke_repeating("Ping", 3, 3);
  EXPECT_TRUE(clock().is_invoking("Ping"));
  run_to(179);
  EXPECT_TRUE(pings().empty());
  run_to(721);
  EXPECT_EQ(pings(), (Lines{"Clock.Ping@180", "Clock.Ping@360", "Clock.Ping@540", "Clock.Ping@720"}));
}

TEST_F(Invoke, SecondRepeatingCallWithTheSameNameResetsTheFirst) {
  clock().invoke_repeating("Ping", 3, 3);
  run_to(100);
  // Restarts the delay from frame 100, giving 280 and then 460; the 180 and 360 of the first call
  // must not appear.
  clock().invoke_repeating("Ping", 3, 3);
  run_to(500);
  EXPECT_EQ(pings(), (Lines{"Clock.Ping@280", "Clock.Ping@460"}));
}

TEST_F(Invoke, SecondDelayedCallWithTheSameNameResetsTheFirst) {
  clock().invoke("Ping", 1);
  run_to(30);
  clock().invoke("Ping", 1);
  clock().invoke("Pong", 1);  // another name is its own call
  run_to(200);
  EXPECT_EQ(pings(), Lines{"Clock.Ping@90"});
  EXPECT_EQ(journal.with(".Pong@"), Lines{"Clock.Pong@90"});
  EXPECT_FALSE(clock().is_invoking("Ping"));
}

// A call pushed back every frame stays one call waiting and runs once, its
// delay after the last push (frame 299).
TEST_F(Invoke, CallResetEveryFrameRunsOnceAfterTheLastReset) {
  // The last invoke happens when the counter reads 299, so its 60 frames end at 359.
  for (int frame = 0; frame < 300; ++frame) {
    clock().invoke("Ping", 1);
    frames(1);
    ASSERT_EQ(engine->scheduler().pending(), 1u);
  }
  run_to(500);
  EXPECT_EQ(pings(), Lines{"Clock.Ping@359"});
  EXPECT_EQ(engine->scheduler().pending(), 0u);
}

TEST_F(Invoke, CancelInvokeStopsOnlyThatName) {
  clock().invoke_repeating("Ping", 1, 1);
  clock().invoke("Pong", 2);
  run_to(70);
  // Ping has run once, at 60, and is stopped before 120, while Pong still runs at 120.
  clock().cancel_invoke("Ping");
  run_to(400);
  EXPECT_EQ(pings(), Lines{"Clock.Ping@60"});
  EXPECT_EQ(journal.with(".Pong@"), Lines{"Clock.Pong@120"});
}

TEST_F(Invoke, UnknownMethodThrowsAtTheCall) {
  EXPECT_THROW(clock().invoke("Pnig", 1), EngineError);
  EXPECT_THROW(clock().invoke_repeating("Pnig", 1, 1), EngineError);
  EXPECT_THROW(clock().invoke_repeating("Ping", 1, 0), EngineError) << "a repeat needs a period";
  EXPECT_FALSE(clock().is_invoking("Pnig"));
  // A refused call must leave nothing in the scheduler, not even the valid name with a zero
  // period.
  EXPECT_EQ(engine->scheduler().pending(), 0u);
  try {
    clock().invoke("Pnig", 1);
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("Pnig"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Tracer"), std::string::npos) << e.what();
  }
}

TEST_F(Invoke, DelayedCallOnAHiddenBehaviourIsSkipped) {
  clock().invoke("Ping", 1);
  run_to(30);
  // The call falls due at frame 60, while the object is hidden. It is dropped, not held back until
  // the object is shown at 70.
  node("World").set_active(false);
  run_to(70);
  node("World").set_active(true);
  run_to(200);
  EXPECT_TRUE(pings().empty());
}

TEST_F(Invoke, RepeatingCallSkipsWhileHiddenAndKeepsItsRhythm) {
  clock().invoke_repeating("Ping", 3, 3);
  run_to(300);
  // Only the run due at 360 falls in the hidden stretch. The next comes at 540, counted from the
  // original start and not from frame 400, when the object is shown again.
  node("World/Clock").set_active(false);
  run_to(400);
  node("World/Clock").set_active(true);
  run_to(600);
  EXPECT_EQ(pings(), (Lines{"Clock.Ping@180", "Clock.Ping@540"}));
}

TEST_F(Invoke, DestroyingTheObjectCancelsItsCalls) {
  clock().invoke_repeating("Ping", 1, 1);
  clock().invoke("Pong", 1);
  run_to(30);
  // Destroys the parent rather than the Clock itself, so calls must be cancelled throughout the
  // subtree.
  engine->destroy(&node("World"));
  run_to(200);
  EXPECT_TRUE(journal.with("@").empty());
  EXPECT_EQ(engine->scheduler().pending(), 0u);
}

TEST_F(Invoke, MethodMayReinvokeItselfFromInsideTheCall) {
  journal.on("Clock.Ping", [](Behaviour& self) {
    // The count already includes the current call: it reads 1 at frame 30 and 2 at frame 60, which
    // schedules another each time, and 3 at frame 90, which ends the chain.
    if (static_cast<Tracer&>(self).pings < 3) self.invoke("Ping", 0.5);
  });
  clock().invoke("Ping", 0.5);
  run_to(300);
  EXPECT_EQ(pings(), (Lines{"Clock.Ping@30", "Clock.Ping@60", "Clock.Ping@90"}));
}

}  // namespace
}  // namespace engine::test_support

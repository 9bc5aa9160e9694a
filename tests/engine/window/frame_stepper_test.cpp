// [Render][Loop] The game steps 60 times a second whatever the display draws at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/window/frame_stepper.h"

namespace engine {
namespace {

int steps_over(FrameStepper& stepper, double display_hz, double seconds, double jitter = 0) {
  int steps = 0;
  const int frames = static_cast<int>(std::lround(display_hz * seconds));
  for (int i = 0; i < frames; ++i) {
    // Alternating early and late frames, as vsync timestamps wobble.
    const double wobble = (i % 2 == 0 ? jitter : -jitter);
    steps += stepper.advance(1.0 / display_hz + wobble);
  }
  return steps;
}

TEST(FrameStepperTest, SixtyStepsPerSecondAtAnyDisplayRate) {
  for (double hz : {30.0, 50.0, 60.0, 75.0, 90.0, 120.0, 144.0, 240.0}) {
    SCOPED_TRACE(hz);
    FrameStepper stepper;
    EXPECT_NEAR(steps_over(stepper, hz, 10), 600, 1);
  }
}

TEST(FrameStepperTest, JitteryVsyncAtSixtyHertzStepsExactlyOncePerFrame) {
  FrameStepper stepper;
  for (int i = 0; i < 600; ++i) {
    const double wobble = (i % 3 == 0 ? 0.0002 : (i % 3 == 1 ? -0.0002 : 0.0001));
    ASSERT_EQ(stepper.advance(1.0 / 60.0 + wobble), 1) << "frame " << i;
  }
}

TEST(FrameStepperTest, AStallCatchesUpAFewFramesAndDropsTheRest) {
  FrameStepper stepper;
  EXPECT_EQ(stepper.advance(3.0), FrameStepper::kDefaultMaxSteps);
  // Nothing left over from the stall.
  EXPECT_EQ(stepper.advance(1.0 / 60.0), 1);
  EXPECT_EQ(stepper.advance(0.05), 3);
}

TEST(FrameStepperTest, ClockGoingBackwardsOrStandingStillStepsNothing) {
  FrameStepper stepper;
  EXPECT_EQ(stepper.advance(0), 0);
  EXPECT_EQ(stepper.advance(-1), 0);
  EXPECT_EQ(stepper.advance(std::nan("")), 0);
  EXPECT_EQ(stepper.advance(1.0 / 60.0), 1);
}

TEST(FrameStepperTest, ResetForgetsTimeSpentPaused) {
  FrameStepper stepper;
  EXPECT_EQ(stepper.advance(0.01), 0);
  stepper.reset();
  EXPECT_EQ(stepper.advance(0.01), 0);  // 0.02 s together would have been a step
}

}  // namespace
}  // namespace engine

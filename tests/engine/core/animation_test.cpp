// The animation player: clips move their targets over frames at the player's speed.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// One turn a second, looping.
AnimationController spin_controller() {
  AnimationTrack turn;
  turn.property = AnimatedProperty::rotation;
  turn.keys = {{0, {0, 0, 0}, ""}, {1, {360, 0, 0}, ""}};
  AnimationTrack wheel = turn;
  wheel.path = "Wheel";
  wheel.keys[1].values[0] = -360;
  return AnimationController{"Spin", {AnimationClip{"spin", 1, true, {turn, wheel}}}};
}

struct SpinCase {
  friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float speed;
  bool enabled;
  bool shown;
  int frames;
  float rotation;  // expected after that many frames
};

class Spin : public CoreTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spin, TargetTurnsAtTheAnimatorsSpeed) {
  const SpinCase& c = GetParam();
  content.add_animation(spin_controller());
  Node spinner = Node("Spinner").animator("Spin", c.speed, c.enabled).child(Node("Wheel"));
  if (!c.shown) spinner.hidden();
  content.add_scene("Gym", {spinner});
  start();
  frames(c.frames);
  EXPECT_NEAR(node("Spinner").rotation(), c.rotation, 1e-3);
  EXPECT_NEAR(node("Spinner/Wheel").rotation(), -c.rotation, 1e-3) << "a track may aim at a child";
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, Spin,
    ::testing::Values(SpinCase{"QuarterTurn", 1, true, true, 15, 90}, SpinCase{"HalfTurn", 1, true, true, 30, 180},
                      SpinCase{"DoubleSpeed", 2, true, true, 15, 180}, SpinCase{"HalfSpeed", 0.5f, true, true, 60, 180},
                      SpinCase{"Loops", 1, true, true, 90, 180}, SpinCase{"LoopsAtDoubleSpeed", 2, true, true, 45, 180},
                      SpinCase{"Stopped", 0, true, true, 30, 0}, SpinCase{"SwitchedOff", 1, false, true, 30, 0},
                      SpinCase{"Hidden", 1, true, false, 30, 0}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

TEST_F(CoreTest, SwitchingTheAnimatorOffFreezesThePose) {
  content.add_animation(spin_controller());
  content.add_scene("Gym", {Node("Spinner").animator("Spin").child(Node("Wheel"))});
  start();
  frames(15);
  node("Spinner").animator()->enabled = false;
  frames(15);
  EXPECT_NEAR(node("Spinner").rotation(), 90, 1e-3);
}

TEST_F(CoreTest, ControllerCopyIsNamedClone) {
  content.add_animation(spin_controller());
  content.add_scene("Gym", {Node("Spinner").animator("").child(Node("Wheel"))});
  start();
  Animator& animator = *node("Spinner").animator();
  EXPECT_FALSE(animator.has_controller());
  ASSERT_TRUE(engine->assign_controller_copy(animator, "Spin"));
  EXPECT_EQ(animator.controller_name(), "Spin(Clone)");
  frames(30);
  EXPECT_NEAR(node("Spinner").rotation(), 180, 1e-3) << "the copy plays like the original";

  EXPECT_FALSE(engine->assign_controller_copy(animator, "Spun"));
  EXPECT_TRUE(log.contains("Spun"));
  EXPECT_EQ(animator.controller_name(), "Spin(Clone)") << "an unknown name leaves the controller alone";
}

TEST_F(CoreTest, PlayingAnotherClipRestartsFromItsFirstKey) {
  AnimationController controller = spin_controller();
  AnimationTrack lift;
  lift.property = AnimatedProperty::position;
  lift.keys = {{0, {0, 0, 0}, ""}, {2, {0, 100, 0}, ""}};
  controller.clips.push_back(AnimationClip{"lift", 2, false, {lift}});
  content.add_animation(controller);
  content.add_scene("Gym", {Node("Spinner").animator("Spin").child(Node("Wheel"))});
  start();
  frames(15);
  Animator& animator = *node("Spinner").animator();
  animator.play("lift");
  frames(60);
  EXPECT_NEAR(node("Spinner").local_position().y, 50, 1e-3);
  EXPECT_NEAR(node("Spinner").rotation(), 90, 1e-3) << "the spin stopped where it was";
  frames(120);
  EXPECT_NEAR(node("Spinner").local_position().y, 100, 1e-3) << "a clip that does not loop holds its last pose";
  animator.play("nothing");
  frames(10);
  EXPECT_NEAR(node("Spinner").local_position().y, 100, 1e-3);
}

// A fade sets the opacity of the target's image and label alike, kept
// within 0 to 1 whatever the keys say.
TEST_F(CoreTest, AlphaTrackFadesTheImageAndTheLabel) {
  AnimationTrack fade;
  fade.path = "Plate";
  fade.property = AnimatedProperty::alpha;
  fade.keys = {{0, {-1, 0, 0}, ""}, {0.5, {0, 0, 0}, ""}, {1.5, {2, 0, 0}, ""}};
  content.add_animation(AnimationController{"Fade", {AnimationClip{"fade", 1.5, false, {fade}}}});
  content.add_scene("Gym", {Node("Popup").animator("Fade").child(Node("Plate").image())});
  start();
  node("Popup/Plate").add_label().text = "+$0.25";
  struct Step {
    int frames;
    float alpha;
  };
  for (const Step& step : {Step{1, 0.0f}, Step{44, 0.5f}, Step{45, 1.0f}}) {
    frames(step.frames);
    SCOPED_TRACE(step.frames);
    const SceneObject& plate = node("Popup/Plate");
    EXPECT_NEAR(plate.image()->tint.a, step.alpha, 0.05f);
    EXPECT_NEAR(plate.label()->color.a, step.alpha, 0.05f);
  }
}

TEST_F(CoreTest, UnknownControllerInContentFailsAtLoad) {
  content.add_scene("Gym", {Node("Spinner").animator("Spun")});
  make_engine();
  EXPECT_THROW(engine->load_scene_now(0), EngineError);
}

}  // namespace
}  // namespace engine::test_support

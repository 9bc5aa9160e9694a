// The animation player: clips move their targets over frames at the player's speed.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

// One turn a second, looping.
AnimationController spin_controller() {
  // The path is left empty, which aims the track at the animator's own object.
  AnimationTrack turn;
  turn.property = AnimatedProperty::rotation;
  // A rotation key uses the first of its three values, in degrees. At 60 frames a second this
  // makes 6 degrees a frame.
  turn.keys = {{0, {0, 0, 0}, ""}, {1, {360, 0, 0}, ""}};
  AnimationTrack wheel = turn;
  wheel.path = "Wheel";
  // The wheel turns the opposite way, so a test can tell its track from the spinner's.
  wheel.keys[1].values[0] = -360;
  // "Spin" is the name an animator asks for; "spin" is the clip inside, the kind of name play()
  // takes.
  return AnimationController{"Spin", {AnimationClip{"spin", 1, true, {turn, wheel}}}};
}

// The expected rotation is frames / 60 * speed * 360, less whole turns: 45 frames at speed 2 are
// 1.5 turns, which leaves 180. A stopped, disabled or hidden animator stays at 0.
struct SpinCase {
  // GoogleTest finds this function by its name and prints the case by it instead of as raw bytes.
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
  // Had the clip run on, 30 frames would have brought it to 180.
  EXPECT_NEAR(node("Spinner").rotation(), 90, 1e-3);
}

TEST_F(CoreTest, ControllerCopyIsNamedClone) {
  content.add_animation(spin_controller());
  // An empty name gives an animator without a controller, so nothing plays until one is assigned.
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

TEST_F(CoreTest, AnimatorAddedToAShownObjectPlaysFromTheNextFrame) {
  content.add_animation(spin_controller());
  content.add_scene("Gym", {Node("Spinner").child(Node("Wheel"))});
  start();
  frames(5);
  ASSERT_TRUE(engine->assign_controller_copy(node("Spinner").add_animator(), "Spin"));
  frames(15);
  // The five frames before the animator existed do not count: 15 frames make 90, where 20 would
  // make 120.
  EXPECT_NEAR(node("Spinner").rotation(), 90, 1e-3);
  EXPECT_NEAR(node("Spinner/Wheel").rotation(), -90, 1e-3);
}

TEST_F(CoreTest, PlayingAnotherClipRestartsFromItsFirstKey) {
  AnimationController controller = spin_controller();
  AnimationTrack lift;
  lift.property = AnimatedProperty::position;
  // The height rises by 50 a second. The clip has no rotation track, so nothing moves the
  // spinner's angle once it plays.
  lift.keys = {{0, {0, 0, 0}, ""}, {2, {0, 100, 0}, ""}};
  controller.clips.push_back(AnimationClip{"lift", 2, false, {lift}});
  content.add_animation(controller);
  content.add_scene("Gym", {Node("Spinner").animator("Spin").child(Node("Wheel"))});
  start();
  frames(15);
  Animator& animator = *node("Spinner").animator();
  animator.play("lift");
  frames(60);
  // One second into the new clip gives 50. Carrying over the 0.25 seconds of the spin would give
  // 62.5.
  EXPECT_NEAR(node("Spinner").local_position().y, 50, 1e-3);
  EXPECT_NEAR(node("Spinner").rotation(), 90, 1e-3) << "the spin stopped where it was";
  frames(120);
  EXPECT_NEAR(node("Spinner").local_position().y, 100, 1e-3) << "a clip that does not loop holds its last pose";
  // An unknown clip name changes nothing. Had it restarted the lift, ten frames later the height
  // would be about 8.3.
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
  // After 1 frame the value is about -0.97 and is held at 0. After 45 frames, 0.75 seconds, it is
  // halfway from 0 to 2 in time by a quarter, giving 0.5. After 90 it is 2 and is held at 1.
  fade.keys = {{0, {-1, 0, 0}, ""}, {0.5, {0, 0, 0}, ""}, {1.5, {2, 0, 0}, ""}};
  content.add_animation(AnimationController{"Fade", {AnimationClip{"fade", 1.5, false, {fade}}}});
  content.add_scene("Gym", {Node("Popup").animator("Fade").child(Node("Plate").image())});
  start();
  // The label joins after the start, so the fade has to reach a part that the content did not
  // list.
  node("Popup/Plate").add_label().text = "+$0.25";
  struct Step {
    int frames;
    float alpha;
  };
  // Frames add up from step to step: 1, 45 and 90 in all.
  for (const Step& step : {Step{1, 0.0f}, Step{44, 0.5f}, Step{45, 1.0f}}) {
    frames(step.frames);
    SCOPED_TRACE(step.frames);
    const SceneObject& plate = node("Popup/Plate");
    EXPECT_NEAR(plate.image()->tint.a, step.alpha, 0.05f);
    EXPECT_NEAR(plate.label()->color.a, step.alpha, 0.05f);
  }
}

// A target destroyed while its clip plays stops being posed, and an object
// made later in the slot it left, under the same name, is not posed in its place.
TEST_F(CoreTest, DestroyedTargetIsNoLongerPosedNorIsTheNextInItsSlot) {
  content.add_animation(spin_controller());
  content.add_scene("Gym", {Node("Spinner").animator("Spin").child(Node("Wheel"))});
  start();
  frames(15);
  SceneObject& spinner = node("Spinner");
  // The handle is taken while the wheel lives; its slot number is still read after the wheel is
  // gone.
  const ObjectHandle wheel = node("Spinner/Wheel").handle();
  engine->destroy(wheel.get());
  frames(1);  // the sweep frees the wheel
  SceneObject& tenant = engine->create_object("Wheel", &spinner);
  ASSERT_EQ(tenant.handle().slot(), wheel.slot()) << "the test needs the freed slot reused";
  frames(15);
  // 15 + 1 + 15 frames at 6 degrees each make 186.
  EXPECT_NEAR(spinner.rotation(), 186, 1e-3) << "the other track plays on";
  EXPECT_EQ(tenant.rotation(), 0);
}

// The time within a looping clip is exactly std::fmod of the animator's time,
// bit for bit, however the time moves: frame by frame for hours, at any speed,
// or jumping back and forth.
TEST(ClipTime, LoopTimeIsExactlyTheRemainder) {
  // A fixed seed makes a failure repeat with the same times.
  std::mt19937 random(3);
  for (double length : {0.8, 0.35, 1.0 / 3.0, 1.1, 8.0, 0.4, 1.2, 3.2, 0.1}) {
    SCOPED_TRACE(length);
    const AnimationClip clip{"c", length, true, {}};
    // Carried from call to call, as a playing animator does, so each answer must hold whatever the
    // time before it left here.
    double laps = 0;
    double time = 0;
    for (double speed : {1.0, 0.5, 2.5, 0.013}) {
      for (int frame = 0; frame < 20000; ++frame) {
        time += (1.0 / 60.0) * speed;
        const double expected = std::fmod(time, length);
        // Comparing bits also tells 0.0 from -0.0 and allows no rounding difference at all.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(clip_time(clip, time, laps)), std::bit_cast<std::uint64_t>(expected))
            << "at " << time;
      }
    }
    for (int jump = 0; jump < 2000; ++jump) {
      // Even jumps land anywhere up to 1e7 seconds and odd ones within the first 10, so the lap
      // count swings widely both ways.
      const double at = std::uniform_real_distribution<double>(0, 1e7)(random) * (jump % 2 == 0 ? 1 : 1e-6);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(clip_time(clip, at, laps)), std::bit_cast<std::uint64_t>(std::fmod(at, length)))
          << "at " << at;
    }
  }
}

TEST(ClipTime, OddTimesAndClipsKeepTheirOldAnswers) {
  struct Case {
    double length;
    bool loop;
    double time;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // In order these give 0.7, 1.5, -0.25, -0.75, NaN, 5, 2.5 and 2.5. A negative time keeps its
  // sign under fmod, and a length of zero or less returns the time unchanged.
  for (const Case& c : {Case{1.5, false, 0.7}, Case{1.5, false, 4}, Case{1, true, -0.25}, Case{1, true, -3.75},
                        Case{1, true, inf}, Case{inf, true, 5}, Case{0, true, 2.5}, Case{-1, true, 2.5}}) {
    SCOPED_TRACE(testing::Message() << c.length << (c.loop ? " loop " : " once ") << c.time);
    const AnimationClip clip{"c", c.length, c.loop, {}};
    double laps = 7;  // whatever an earlier frame left
    const double expected = !(c.length > 0) ? c.time : c.loop ? std::fmod(c.time, c.length) : std::min(c.time, c.length);
    const double got = clip_time(clip, c.time, laps);
    // NaN has many bit patterns, so here it is enough that both are NaN.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected));
    }
  }
}

// A track remembers the key it stood at, to look there first the next frame;
// wherever that left it, the pose is the one a fresh search gives, keys at
// equal times (a jump) included.
TEST_F(CoreTest, KeptKeyGivesTheSamePoseAsAFreshSearch) {
  content.add_scene("Gym", {Node("Kept"), Node("Fresh")});
  start();
  AnimationTrack slide;
  slide.property = AnimatedProperty::position;
  // Keys share the times 0.1 and 0.6, and the first and last stand inside the clip, so times
  // before and after all keys occur too.
  const double times[] = {0.05, 0.1, 0.1, 0.3, 0.6, 0.6, 0.6, 0.95};
  // Every key gets its own x and y, so choosing the wrong one of several at the same time shows.
  for (std::size_t i = 0; i < std::size(times); ++i)
    slide.keys.push_back({times[i], {static_cast<float>(i * i), static_cast<float>(10 - i), 1}, ""});
  const AnimationClip clip{"slide", 1, true, {slide}};
  std::vector<double> visits;
  for (int frame = 0; frame < 200; ++frame) visits.push_back(frame / 60.0);  // forwards, loop included
  // Dividing by 97 puts most backward visits between the forward ones.
  for (int frame = 200; frame > 0; --frame) visits.push_back(frame / 97.0);  // backwards
  for (double t : times) visits.insert(visits.end(), {t, t, t - 1e-9, t + 1e-9});  // on and about each key
  std::mt19937 random(11);
  for (int i = 0; i < 500; ++i) visits.push_back(std::uniform_real_distribution<double>(-0.5, 3)(random));
  // Kept for the whole run, so its remembered key comes from the visit before. The fresh pose is
  // rebuilt for each visit and has nothing to remember.
  TrackPose kept{&node("Kept")};
  double kept_laps = 0;
  for (double t : visits) {
    TrackPose fresh{&node("Fresh")};
    double fresh_laps = 0;
    // There is one TrackPose for each track of the clip, here one.
    apply_clip(clip, t, std::span(&kept, 1), kept_laps);
    apply_clip(clip, t, std::span(&fresh, 1), fresh_laps);
    const Vec3 a = node("Kept").local_position(), b = node("Fresh").local_position();
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "at " << t << ": " << a.x << "," << a.y << " against " << b.x
                                                        << "," << b.y;
  }
}

TEST_F(CoreTest, UnknownControllerInContentFailsAtLoad) {
  content.add_scene("Gym", {Node("Spinner").animator("Spun")});
  // The scene is loaded by hand so that the exception surfaces inside the check.
  make_engine();
  EXPECT_THROW(engine->load_scene_now(0), EngineError);
}

}  // namespace
}  // namespace engine::test_support

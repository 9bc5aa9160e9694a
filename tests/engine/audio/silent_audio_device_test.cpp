// [Audio][Silent] The silent device keeps time as a mixer would, so headless
// runs can see what plays: cut-offs, volume changes, loops and clip ends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/open_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine::test_support {
namespace {

// Checks the device that makes no sound but moves each clip's position on as time is advanced.
// Nothing moves by itself: run steps the device in 1/60 s frames, and in the engine test each
// step_frame does so instead. The state of an output can then be read back exactly, which a real
// mixer does not allow. Clip lengths come from the WAV files written by the fixture, and the
// expected positions follow from them.
class SilentAudioTest : public testing::Test {
 protected:
  SilentAudioTest() {
    folder_.write_seconds("hit", 0.5);
    folder_.write_seconds("cheer", 1.0);
    folder_.write_seconds("music", 2.0);
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it a product that lands just under a whole
    // number, such as 11.999, would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) device_.advance(1.0 / 60);
  }

  SoundsFolder folder_;
  Log log_;
  // Built before the constructor's body has written any clip, so the device must look for files
  // when they are played, not when it is created.
  SilentAudioDevice device_{log_, folder_.dir()};
};

TEST_F(SilentAudioTest, NewEffectCutsOffThePreviousOneOnTheSameOutput) {
  const int effects = device_.open_output();
  const int other = device_.open_output();
  device_.play(other, "music", 1, true);
  device_.play(effects, "hit", 1, false);
  run(0.2);
  device_.play(effects, "cheer", 0.8f, false);
  // A reference to the output's live state, not a copy. The checks below hold because no time
  // passes after the second play.
  const auto& now = device_.output(effects);
  EXPECT_EQ(now.clip, "cheer");
  EXPECT_DOUBLE_EQ(now.position, 0);
  EXPECT_TRUE(now.playing);
  // Counts the starts on this output since it was opened, the one that was cut off included.
  EXPECT_EQ(now.plays, 2);
  // Only that output was cut off.
  EXPECT_NEAR(device_.output(other).position, 0.2, 1e-9);
  EXPECT_EQ(device_.playing_count(), 2u);
  // Playing the same clip again starts it over.
  run(0.3);
  device_.play(effects, "cheer", 0.8f, false);
  EXPECT_DOUBLE_EQ(device_.output(effects).position, 0);
}

TEST_F(SilentAudioTest, VolumeChangeAppliesWithoutRestartingTheClip) {
  const int id = device_.open_output();
  device_.play(id, "music", 1, false);
  run(0.5);
  device_.set_volume(id, 0.3f);
  EXPECT_FLOAT_EQ(device_.output(id).volume, 0.3f);
  EXPECT_NEAR(device_.output(id).position, 0.5, 1e-9);
  // Still one start: the volume was changed on the running clip, and half a second more takes the
  // position to 1.0, not back to 0.5.
  EXPECT_EQ(device_.output(id).plays, 1);
  run(0.5);
  EXPECT_NEAR(device_.output(id).position, 1.0, 1e-9);
}

TEST_F(SilentAudioTest, LoopingClipKeepsItsPositionThroughSilence) {
  const int id = device_.open_output();
  device_.play(id, "music", 1, true);
  run(0.75);
  device_.set_volume(id, 0);
  run(0.5);
  EXPECT_TRUE(device_.output(id).playing);
  device_.set_volume(id, 1);
  // 0.75 s heard and 0.5 s silent make 1.25 s. The clip is 2 s long, so the loop has not yet
  // wrapped.
  EXPECT_NEAR(device_.output(id).position, 1.25, 1e-9);
  EXPECT_EQ(device_.output(id).plays, 1);
}

TEST_F(SilentAudioTest, ClipsEndAtTheirLengthUnlessLooping) {
  const int once = device_.open_output();
  const int looped = device_.open_output();
  device_.play(once, "hit", 1, false);
  device_.play(looped, "hit", 1, true);
  run(0.4);
  EXPECT_TRUE(device_.output(once).playing);
  // Takes the total to 0.6 s, past the 0.5 s end. The single play stops there, while the loop
  // wraps and goes on.
  run(0.2);
  EXPECT_FALSE(device_.output(once).playing);
  EXPECT_TRUE(device_.output(looped).playing);
  EXPECT_NEAR(device_.output(looped).position, 0.1, 1e-9);  // 0.6 s into a 0.5 s loop
  EXPECT_DOUBLE_EQ(device_.output(once).length, 0.5);
}

TEST_F(SilentAudioTest, StopAndClosedOutputs) {
  const int id = device_.open_output();
  device_.play(id, "music", 1, true);
  device_.stop(id);
  EXPECT_FALSE(device_.output(id).playing);
  device_.close_output(id);
  EXPECT_FALSE(device_.output(id).open);
  // Calls on a closed or unknown output do nothing.
  device_.play(id, "music", 1, true);
  // Neither 99 nor -1 was ever given out, so ids above and below the valid range must both be
  // ignored.
  device_.play(99, "music", 1, true);
  device_.set_volume(-1, 0.5f);
  EXPECT_EQ(device_.playing_count(), 0u);
  // A closed slot is reused with a fresh state.
  EXPECT_EQ(device_.open_output(), id);
  // The earlier play on this slot does not carry over to whoever opens it next.
  EXPECT_EQ(device_.output(id).plays, 0);
}

TEST_F(SilentAudioTest, MissingClipIsLoggedOnceAndEndsAtOnce) {
  const int id = device_.open_output();
  for (int i = 0; i < 3; ++i) {
    // Loops on the first and third tries. A missing clip has nothing to repeat, so even a looped
    // one must end and not stay marked as playing.
    device_.play(id, "absent", 1, i % 2 == 0);
    run(0.1);
    EXPECT_FALSE(device_.output(id).playing);
  }
  int mentions = 0;
  for (const auto& line : log_.lines()) mentions += line.find((folder_.dir() / "absent.wav").string()) != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

// The least an Engine can be built on: no scenes, and each lookup comes back empty. The test
// creates its object in code, so it needs no game data.
class NoContent final : public Content {
 public:
  int scene_count() const override { return 0; }
  const ScenePlan* scene(int) const override { return nullptr; }
  const ObjectPlan* find_template(std::string_view) const override { return nullptr; }
  std::shared_ptr<const AnimationController> find_animation(std::string_view) const override { return nullptr; }
  std::optional<Vec2> picture_size(std::string_view) const override { return std::nullopt; }
};

// Through the engine: an object's audio output plays on the device, and each
// game frame moves the device's clock on by 1/60 s.
TEST_F(SilentAudioTest, EngineOutputsPlayAndKeepGameTime) {
  NoContent content;
  Engine engine(log_, content);
  // The engine is handed a plain pointer. The device belongs to the fixture, so it outlives the
  // engine, which is local to this test.
  engine.set_audio_device(&device_);
  SceneObject& speaker = engine.create_object("Speaker");
  AudioOutput& out = speaker.add_audio();
  out.clip = "music";
  out.loop = true;
  out.play();
  for (int i = 0; i < 30; ++i) engine.step_frame();
  // 30 frames of 1/60 s are 0.5 s. The channel_id on the object's audio output is the id the
  // device knows it by.
  EXPECT_NEAR(device_.output(out.channel_id).position, 0.5, 1e-6);
  out.set_volume(0.25f);
  // Reaches the device at once, with no frame stepped between, which is why the position below is
  // still 0.5.
  EXPECT_FLOAT_EQ(device_.output(out.channel_id).volume, 0.25f);
  EXPECT_NEAR(device_.output(out.channel_id).position, 0.5, 1e-6);
  out.stop();
  EXPECT_FALSE(device_.output(out.channel_id).playing);
}

// The output itself keeps what a listener could tell, device or none: how
// often a clip started, which one last, and how long it has played since
// (through the loops, where the device's position wraps).
TEST_F(SilentAudioTest, OutputsRecordStartsAndTimePlayed) {
  NoContent content;
  Engine engine(log_, content);
  engine.set_audio_device(&device_);
  AudioOutput& music = engine.create_object("Radio").add_audio();
  music.clip = "music";
  music.loop = true;
  music.play();
  for (int i = 0; i < 150; ++i) engine.step_frame();
  EXPECT_NEAR(device_.output(music.channel_id).position, 0.5, 1e-6) << "the 2 s track wrapped";
  EXPECT_NEAR(music.played_seconds(), 2.5, 1e-9);
  music.set_volume(0);
  for (int i = 0; i < 60; ++i) engine.step_frame();
  EXPECT_NEAR(music.played_seconds(), 3.5, 1e-9) << "silenced, not stopped";
  EXPECT_EQ(music.starts(), 1u);

  engine.set_audio_device(nullptr);
  AudioOutput& effects = engine.create_object("Speaker").add_audio();
  for (const char* clip : {"hit", "cheer"}) {
    effects.clip = clip;
    effects.play();
  }
  engine.step_frame();
  EXPECT_EQ(effects.starts(), 2u);
  EXPECT_EQ(effects.started_clip(), "cheer");
  EXPECT_NEAR(effects.played_seconds(), 1.0 / 60, 1e-9) << "recorded without a device";
  effects.stop();
  EXPECT_EQ(effects.played_seconds(), 0);
}

TEST(OpenAudioDeviceTest, NoSoundWantedGivesTheSilentDevice) {
  Log log;
  // With sound turned off the folder does not matter: a path that is not there still gives a
  // working device, not null.
  auto device = open_audio_device(log, "/nonexistent", false);
  EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
}

}  // namespace
}  // namespace engine::test_support

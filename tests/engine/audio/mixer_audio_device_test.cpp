// [Audio][Mixer] The mixer device on SDL's dummy audio driver: one channel per
// output, cut-offs, volume changes in place, loops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include <SDL.h>

#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/open_audio_device.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine::test_support {
namespace {

// Every test starts with its own folder of two clips, a log and a device opened on both. Members
// are destroyed in reverse order, so the device goes before the log and folder it was opened with;
// keep it declared last.
class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment. This has to run before the device
    // opens, since SDL reads the variable when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder_.write_seconds("hit", 0.1);
    folder_.write_seconds("music", 5.0);
    auto opened = MixerAudioDevice::open(log_, folder_.dir());
    // Skipping here also skips the test body, so no test dereferences a null device_.
    if (!opened) GTEST_SKIP() << "no audio device even with the dummy driver: " << opened.error();
    device_ = std::move(*opened);
  }

  SoundsFolder folder_;
  Log log_;
  std::unique_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerAudioTest, EachOutputHasItsOwnChannel) {
  const int a = device_->open_output();
  const int b = device_->open_output();
  device_->play(a, "music", 1, true);
  device_->play(b, "music", 1, true);
  EXPECT_TRUE(device_->playing(a));
  EXPECT_TRUE(device_->playing(b));
  device_->stop(a);
  EXPECT_FALSE(device_->playing(a));
  EXPECT_TRUE(device_->playing(b));
  // -1 counts the playing channels of the whole mixer, so 1 means stop(a) halted a single channel.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, PlayingAgainCutsOffWhatTheOutputPlayed) {
  const int a = device_->open_output();
  device_->play(a, "music", 1, true);
  // The output's id doubles as its mixer channel number, so the chunk pointer identifies the sound
  // on it.
  Mix_Chunk* music = Mix_GetChunk(a);
  device_->play(a, "music", 1, true);
  device_->play(a, "hit", 1, false);
  // One sound on the mixer, and it is the new one.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(device_->playing(a));
  EXPECT_NE(Mix_GetChunk(a), music);
}

TEST_F(MixerAudioTest, VolumeChangesApplyToThePlayingSound) {
  const int a = device_->open_output();
  device_->play(a, "music", 0.5f, true);
  // Half of MIX_MAX_VOLUME: 0.5 * 128 = 64.
  EXPECT_EQ(device_->mixer_volume(a), 64);
  Mix_Chunk* playing = Mix_GetChunk(a);
  device_->set_volume(a, 0);
  EXPECT_EQ(device_->mixer_volume(a), 0);
  device_->set_volume(a, 1);
  EXPECT_EQ(device_->mixer_volume(a), MIX_MAX_VOLUME);
  EXPECT_TRUE(device_->playing(a));
  EXPECT_EQ(Mix_GetChunk(a), playing);
}

TEST_F(MixerAudioTest, ShortClipEndsByItselfAndALoopDoesNot) {
  const int once = device_->open_output();
  const int looped = device_->open_output();
  device_->play(once, "hit", 1, false);
  // Both outputs get the same 0.1 s clip, so the loop flag is the sole difference between them.
  device_->play(looped, "hit", 1, true);
  // The dummy driver mixes in real time: a 0.1 s clip is long over after 2 s.
  for (int i = 0; i < 200 && device_->playing(once); ++i) SDL_Delay(10);
  EXPECT_FALSE(device_->playing(once));
  EXPECT_TRUE(device_->playing(looped));
}

TEST_F(MixerAudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
  const int a = device_->open_output();
  for (int i = 0; i < 3; ++i) device_->play(a, "absent", 1, false);
  EXPECT_FALSE(device_->playing(a));
  int mentions = 0;
  // Each matching line adds 1, so three failed plays must leave one line naming the file.
  for (const auto& line : log_.lines()) mentions += line.find((folder_.dir() / "absent.wav").string()) != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

TEST_F(MixerAudioTest, ClosedOutputsAreReusedAndIgnoreCalls) {
  const int a = device_->open_output();
  device_->play(a, "music", 1, true);
  device_->close_output(a);
  EXPECT_FALSE(device_->playing(a));
  device_->play(a, "music", 1, true);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // A closed id is handed out again, so an id kept after closing would address the new output.
  EXPECT_EQ(device_->open_output(), a);
}

}  // namespace
}  // namespace engine::test_support

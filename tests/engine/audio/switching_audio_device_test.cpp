/*
 * Drives a SwitchingAudioDevice from one silent backend to another and reads what reached each of
 * them. The fixture installs the first backend, switch_backend() hands over the second, and the
 * device's outputs are then checked through the raw pointers kept beside it. Output ids given out
 * before the switch have to stay usable after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/silent_audio_device.h"
#include "engine/audio/switching_audio_device.h"

namespace engine {
namespace {

// The window starts silent and switches to the mixer after its first frame.
class SwitchingAudioTest : public ::testing::Test {
 protected:
  SwitchingAudioTest() {
    auto first = std::make_unique<SilentAudioDevice>(log_, std::filesystem::temp_directory_path());
    // The pointer must be taken before the move, which leaves the unique_ptr empty.
    first_ = first.get();
    device_ = std::make_unique<SwitchingAudioDevice>(std::move(first));
  }
  SilentAudioDevice* switch_backend() {
    auto next = std::make_unique<SilentAudioDevice>(log_, std::filesystem::temp_directory_path());
    SilentAudioDevice* raw = next.get();
    device_->switch_to(std::move(next));
    return raw;
  }

  Log log_;
  SilentAudioDevice* first_ = nullptr;
  std::unique_ptr<SwitchingAudioDevice> device_;
};

TEST_F(SwitchingAudioTest, TheMusicCarriesOverAtItsVolumeAndAnEffectUnderWayDoesNot) {
  const int music = device_->open_output();
  const int effects = device_->open_output();
  device_->play(music, "music", 0.4f, true);
  device_->set_volume(music, 0.0f);  // music switched off before the sound system came
  device_->play(effects, "click", 1.0f, false);
  EXPECT_EQ(first_->playing_count(), 2u);

  SilentAudioDevice* mixer = switch_backend();
  ASSERT_EQ(mixer->playing_count(), 1u);
  bool found = false;
  // The new backend may number its outputs differently from the game, so the playing one is
  // searched for.
  for (int id = 0; id < 4; ++id) {
    const auto& out = mixer->output(id);
    if (!out.playing) continue;
    found = true;
    EXPECT_EQ(out.clip, "music");
    EXPECT_TRUE(out.loop);
    // The volume set last, 0, has to arrive, not the 0.4 given to play().
    EXPECT_FLOAT_EQ(out.volume, 0.0f);
  }
  EXPECT_TRUE(found);

  // The game's output ids keep working on the new backend.
  device_->play(effects, "coin", 1.0f, false);
  EXPECT_EQ(mixer->playing_count(), 2u);
  device_->close_output(music);
  device_->stop(effects);
  EXPECT_EQ(mixer->playing_count(), 0u);
}

TEST_F(SwitchingAudioTest, ClosedOutputsAreNotOpenedAgain) {
  const int a = device_->open_output();
  device_->close_output(a);
  device_->play(a, "music", 1.0f, true);  // a closed output plays nothing
  SilentAudioDevice* mixer = switch_backend();
  EXPECT_EQ(mixer->playing_count(), 0u);
  // The closed output must not come back even as an open, silent one.
  EXPECT_FALSE(mixer->output(0).open);
}

}  // namespace
}  // namespace engine

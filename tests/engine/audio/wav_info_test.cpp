// [Audio][Wav] Clip lengths come from WAV headers; bad files say what is wrong.
#include <gtest/gtest.h>

#include "engine/audio/wav_info.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine::test_support {
namespace {

TEST(WavInfoTest, LengthFromTheHeader) {
  struct Case {
    const char* name;
    WavFormat plan;
    double seconds;
  };
  // The expected seconds are the fourth plan number over the first: 22050 / 44100 = 0.5, and 12000
  // / 8000 = 1.5 with the odd-sized chunk skipped. The cut-short case plans 8000 frames but holds
  // 2000, so 2000 / 8000 = 0.25 must win over the length the header claims.
  const Case cases[] = {
      {"mono 16-bit", {44100, 1, 16, 22050, false, -1}, 0.5},
      {"stereo 8-bit", {22050, 2, 8, 22050, false, -1}, 1.0},
      {"odd-sized chunk before the data", {8000, 1, 16, 12000, true, -1}, 1.5},
      {"cut short: what is there", {8000, 1, 16, 8000, false, 2000}, 0.25},
  };
  SoundsFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto info = read_wav_info(folder.write("clip", wav_bytes(c.plan)));
    // ASSERT, because the lines below dereference info, which holds nothing on failure.
    ASSERT_TRUE(info) << info.error();
    EXPECT_NEAR(info->seconds, c.seconds, 1e-9);
    EXPECT_EQ(info->channels, c.plan.channels);
    EXPECT_EQ(info->sample_rate, c.plan.sample_rate);
  }
}

TEST(WavInfoTest, BadFilesNameTheFileAndTheFault) {
  const std::string good = wav_bytes({});
  std::string no_fmt = good;
  // Offset 12 is the tag of the fmt chunk. Renamed, the chunk is passed over as unknown and the
  // data chunk comes first.
  no_fmt.replace(12, 4, "junk");
  std::string zero_rate = good;
  zero_rate.replace(28, 4, std::string(4, '\0'));
  std::string short_fmt = good;
  // Offset 16 is the fmt size, little-endian, here 8 instead of 16. The explicit length 4 keeps
  // the zero bytes, at which a plain C string would end.
  short_fmt.replace(16, 4, std::string("\x08\0\0\0", 4));
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "too short"},
      {"not riff", "RIFX" + good.substr(4), "not a RIFF WAVE"},
      {"not wave", good.substr(0, 8) + "AVI " + good.substr(12), "not a RIFF WAVE"},
      {"header only", good.substr(0, 12), "no fmt chunk"},
      {"fmt but no data", good.substr(0, 36), "no data chunk"},
      {"no fmt chunk", no_fmt, "data chunk before the fmt chunk"},
      {"zero byte rate", zero_rate, "zero channels, rate or byte rate"},
      {"fmt too short", short_fmt, "fmt chunk too short"},
      {"fmt cut off", good.substr(0, 26), "fmt chunk cut off"},
  };
  SoundsFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.write("bad", c.bytes);
    const auto info = read_wav_info(file);
    ASSERT_FALSE(info);
    // rfind from position 0 matches at the start alone, so the message has to begin with the file
    // path.
    EXPECT_EQ(info.error().rfind(file.string(), 0), 0u) << info.error();
    EXPECT_NE(info.error().find(c.reason), std::string::npos) << info.error();
  }
  const auto absent = read_wav_info(folder.dir() / "absent.wav");
  ASSERT_FALSE(absent);
  EXPECT_NE(absent.error().find("absent.wav: cannot open"), std::string::npos) << absent.error();
}

}  // namespace
}  // namespace engine::test_support

/*
 * Builds small WAV files in memory and puts them in a temporary folder that lasts as long as one
 * test. A WavFormat describes the file, wav_bytes turns it into RIFF bytes, and SoundsFolder
 * writes them under the clip's name with ".wav" added. The format can also describe awkward files,
 * with an extra chunk before the data or with less data than the header promises.
 */
#pragma once

// WAV files written by the tests, in a temporary sounds folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test_support {

struct WavFormat {
  int sample_rate = 8000;
  int channels = 1;
  int bits = 16;
  int frames = 4000;
  bool list_chunk_first = false;  // an odd-sized chunk before the data, as editors write
  int frames_written = -1;        // fewer than frames: a file cut short
};

// Lowest byte first, as RIFF requires, whatever the machine's own byte order: 16 becomes 10 00 00
// 00 in hex.
inline void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

inline std::string wav_bytes(const WavFormat& plan) {
  // Bytes per frame over all channels: 1 channel of 16 bits gives 2, so the default 4000 frames
  // take 8000 bytes.
  const int block = plan.channels * plan.bits / 8;
  const std::uint32_t data_size = static_cast<std::uint32_t>(plan.frames * block);
  // Shortens only the samples, not the size in the header. With 4000 frames and frames_written at
  // 1000, the header says 8000 bytes and 2000 follow.
  const int written = plan.frames_written < 0 ? plan.frames : plan.frames_written;
  std::string body = "WAVE";
  body += "fmt ";
  put32(body, 16);
  // Format 1 is uncompressed PCM, for which the format chunk is 16 bytes long.
  put16(body, 1);
  put16(body, static_cast<std::uint16_t>(plan.channels));
  put32(body, static_cast<std::uint32_t>(plan.sample_rate));
  put32(body, static_cast<std::uint32_t>(plan.sample_rate * block));
  put16(body, static_cast<std::uint16_t>(block));
  put16(body, static_cast<std::uint16_t>(plan.bits));
  if (plan.list_chunk_first) {
    body += "LIST";
    // The size says 5 although 6 bytes follow, since RIFF does not count the padding. A reader
    // that skips only 5 would miss the start of the data chunk.
    put32(body, 5);
    body += "INFOx";
    body.push_back('\0');  // pad to even
  }
  body += "data";
  put32(body, data_size);
  // A quiet square wave, so the mixer has something real to play.
  for (int i = 0; i < written * block; ++i) body.push_back(static_cast<char>((i / 40) % 2 == 0 ? 8 : -8));
  std::string out = "RIFF";
  // Counts all that follows this field, "WAVE" included, and reflects the bytes really written
  // even when the data is cut short.
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

class SoundsFolder {
 public:
  SoundsFolder() {
    // There is a current test only while one is running, so the folder must be created inside a
    // test or its fixture. Parameterised test names contain slashes, which would otherwise make
    // subfolders.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() / ("gymtap-audio-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~SoundsFolder() {
    // With an error code the removal does not throw for file system errors, which must not escape
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path write(const std::string& clip, const std::string& bytes) const {
    const auto file = dir_ / (clip + ".wav");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // A clip of this many seconds at 8 kHz mono.
  std::filesystem::path write_seconds(const std::string& clip, double seconds) const {
    WavFormat plan;
    // At 8000 frames per second, 0.5 s gives 4000 frames. A fraction of a frame is dropped.
    plan.frames = static_cast<int>(seconds * plan.sample_rate);
    return write(clip, wav_bytes(plan));
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace engine::test_support

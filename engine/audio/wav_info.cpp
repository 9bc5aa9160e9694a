/*
 * Walks the chunks of a WAV file to find its format and playing time. Only chunk headers and the
 * first 16 bytes of the format are read; the samples are measured, not loaded. The format must
 * come before the data, because the length is the data size divided by the byte rate, and the walk
 * ends at the first data chunk.
 */
#include "engine/audio/wav_info.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// WAV numbers are little-endian, assembled byte by byte so the host's order does not matter: 44 AC
// 00 00 in hexadecimal is 44100.
std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

Result<WavInfo> read_wav_info(const std::filesystem::path& file) {
  auto fail = [&](const std::string& why) -> Result<WavInfo> { return failure(file.string() + ": " + why); };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot open");
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return fail("too short for a WAV header");
  if (std::string(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
    return fail("not a RIFF WAVE file");

  WavInfo info;
  std::uint32_t byte_rate = 0;
  bool have_format = false;
  // Chunks follow one another, each padded to an even size.
  for (std::streamoff offset = 12;;) {
    std::array<unsigned char, 8> head{};
    in.seekg(offset);
    // Running off the end of the file fails here, which is how the loop stops when there is no
    // data chunk.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
      return fail(have_format ? "no data chunk" : "no fmt chunk");
    const std::string id(reinterpret_cast<const char*>(head.data()), 4);
    const std::uint32_t size = u32(head.data() + 4);
    if (id == "fmt ") {
      // Longer format chunks are accepted; the bytes after the first 16 are skipped because the
      // next seek is absolute.
      if (size < 16) return fail("fmt chunk too short at byte " + std::to_string(offset));
      std::array<unsigned char, 16> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
        return fail("fmt chunk cut off at byte " + std::to_string(offset));
      info.channels = u16(fmt.data() + 2);
      info.sample_rate = static_cast<int>(u32(fmt.data() + 4));
      byte_rate = u32(fmt.data() + 8);
      info.bits_per_sample = u16(fmt.data() + 14);
      // Refusing a zero byte rate here protects the division below.
      if (info.channels == 0 || info.sample_rate == 0 || byte_rate == 0)
        return fail("fmt chunk has zero channels, rate or byte rate");
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return fail("data chunk before the fmt chunk");
      // A file cut short plays what it holds: measure what is really there.
      in.seekg(0, std::ios::end);
      // The 8 is the chunk's own header. With data at offset 36 in a 544-byte file, 500 bytes are
      // available; if the header claims 1000, 500 are counted, or 0.5 s at 1000 bytes per second.
      const std::streamoff available = std::max<std::streamoff>(0, static_cast<std::streamoff>(in.tellg()) - offset - 8);
      const std::streamoff bytes = std::min<std::streamoff>(size, available);
      info.seconds = static_cast<double>(bytes) / byte_rate;
      return info;
    }
    // An odd size adds one padding byte: a 5-byte chunk at 12 is followed by one at 12 + 8 + 5 + 1
    // = 26.
    offset += 8 + static_cast<std::streamoff>(size) + (size & 1);
  }
}

}  // namespace engine

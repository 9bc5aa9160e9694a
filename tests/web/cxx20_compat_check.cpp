// Checks engine/web/cxx20_compat.h where it is used: built by the browser
// build and run under node after it links, so a wrong number text fails the
// build. The expected texts are what a complete C++20 library writes.
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Shared by all the checks and read once at the end of main, so a failed check doesn't stop the
// later ones.
int failures = 0;

void expect(bool ok, const std::string& what) {
  if (!ok) {
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
  }
}

// An empty format selects the to_chars overload without a format argument, the one that chooses
// between fixed and scientific by length. to_chars writes no terminating zero, so the string is
// cut at result.ptr.
template <class T>
std::string text_of(T value, std::chars_format format = std::chars_format{}) {
  char buffer[128];
  const auto result = format == std::chars_format{} ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                    : std::to_chars(buffer, buffer + sizeof buffer, value, format);
  return std::string(buffer, result.ptr);
}

// Both kinds of number are held as double, and is_float says which overload to test. On a tie in
// length fixed wins: 0.001 and 1e-03 both take five characters, so "0.001" is expected, while
// 100000 takes six against five for "1e+05".
struct Shortest {
  double value;
  bool is_float;
  const char* text;
};

// Shortest round-trip texts: fixed unless scientific is shorter; whole numbers exact.
constexpr Shortest kShortest[] = {
    {0.0, true, "0"},          {-0.0, false, "-0"},         {1.0, false, "1"},
    {0.1, true, "0.1"},        {0.1, false, "0.1"},         {9.050005f, true, "9.050005"},
    {1e20, false, "1e+20"},    {123456.0, false, "123456"}, {100000.0, false, "1e+05"},
    {1e-7, false, "1e-07"},    {0.001, false, "0.001"},     {0.0001, false, "1e-04"},
    {1e16, false, "1e+16"},    {123456789012.0, false, "123456789012"},
    {3.4028234663852886e38, true, "3.4028235e+38"},         {1.1754943508222875e-38, true, "1.1754944e-38"},
    {123456792.0, true, "123456792"},                       {-2.5, false, "-2.5"},
    {5e-324, false, "5e-324"}, {1.7976931348623157e308, false, "1.7976931348623157e+308"},
};

void shortest_texts() {
  for (const auto& c : kShortest) {
    // The cast has to come before the conversion: 0.1f has the shortest text "0.1", but the same
    // value kept as a double would need many more digits.
    const std::string got = c.is_float ? text_of(static_cast<float>(c.value)) : text_of(c.value);
    expect(got == c.text, std::string("to_chars ") + c.text + " gave " + got);
  }
  expect(text_of(1.5, std::chars_format::scientific) == "1.5e+00", "scientific 1.5");
  expect(text_of(12345.0f, std::chars_format::scientific) == "1.2345e+04", "scientific 12345");
  expect(text_of(std::numeric_limits<double>::infinity()) == "inf", "infinity");
  // 123 needs three characters, one more than fits.
  char tiny[2];
  expect(std::to_chars(tiny, tiny + 2, 123.0).ec == std::errc::value_too_large, "too small a buffer");
}

// Checks the value, the error and how far reading got. A text that is no number uses 0 characters,
// while one out of range is still used up whole, as the 5 of "1e400" shows.
void parsing() {
  struct Parse {
    const char* text;
    double value;
    std::size_t used;
    std::errc error;
  };
  const Parse cases[] = {
      {"1e5", 100000.0, 3, std::errc{}},      {"-2.25", -2.25, 5, std::errc{}},
      {"1.5x", 1.5, 3, std::errc{}},          {"0x10", 0.0, 1, std::errc{}},
      {" 1", 0, 0, std::errc::invalid_argument}, {"+1", 0, 0, std::errc::invalid_argument},
      {"", 0, 0, std::errc::invalid_argument}, {"abc", 0, 0, std::errc::invalid_argument},
      {"1e400", 0, 5, std::errc::result_out_of_range},  {"1e-400", 0, 6, std::errc::result_out_of_range},
      {"5e-324", 5e-324, 6, std::errc{}},
  };
  for (const auto& c : cases) {
    double value = 0;
    const std::string_view text = c.text;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The value is compared only when no error is expected. "0x10" is a success: it reads the 0
    // and stops at the x.
    expect(result.ec == c.error && static_cast<std::size_t>(result.ptr - text.data()) == c.used &&
               (c.error != std::errc{} || value == c.value),
           std::string("from_chars \"") + c.text + "\"");
  }
  float f = 0;
  const std::string_view max = "3.4028235e+38";
  expect(std::from_chars(max.data(), max.data() + max.size(), f).ec == std::errc{} &&
             f == std::numeric_limits<float>::max(),
         "float maximum");
  // What to_chars writes reads back to the same bits.
  for (float v : {0.3f, 1.0f / 3.0f, 7e-39f, 16777217.0f, 0.15625f}) {
    const std::string t = text_of(v);
    float back = 0;
    std::from_chars(t.data(), t.data() + t.size(), back);
    // Comparing bits leaves no room for a near miss. 16777217 has no float of its own and is
    // already 16777216 before it is written, so that is the value that must come back.
    expect(std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(v), "round trip " + t);
  }
}

void threads_and_bits() {
  expect(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast");
  // Atomic because both threads may add at the same time. The inner block ends their lives, and
  // each destructor waits for its thread, so the sum read afterwards is 1 + 2 = 3.
  std::atomic<int> ran{0};
  {
    std::jthread a([&ran] { ++ran; });
    // Neither lambda takes a stop token, so jthread must also accept callables without one, and
    // here pass the 2 on as n.
    std::jthread b([&ran](int n) { ran += n; }, 2);
  }
  expect(ran == 3, "jthread joins when it goes");
}

}  // namespace

int main() {
  shortest_texts();
  parsing();
  threads_and_bits();
  std::printf("%s\n", failures == 0 ? "cxx20_compat: all checks hold" : "cxx20_compat: checks failed");
  return failures == 0 ? 0 : 1;
}

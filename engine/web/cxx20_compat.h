// The browser build's standard library (libc++ 13) lacks a few C++20 pieces the
// game uses. The web build includes this header first in every source
// (-include), so the sources stay as they are; each piece is defined only when
// the library does not have it.
#pragma once

#include <version>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_jthread)
// Only what the game needs of jthread: a thread that joins when it goes.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
    requires(!is_same_v<remove_cvref_t<F>, jthread>)
  explicit jthread(F&& f, Args&&... args) : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    if (this != &other) {
      join_if_running();
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  ~jthread() { join_if_running(); }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }
  void detach() { thread_.detach(); }
  thread::id get_id() const noexcept { return thread_.get_id(); }

 private:
  void join_if_running() {
    if (thread_.joinable()) thread_.join();
  }
  thread thread_;
};
#endif

#if !defined(__cpp_lib_to_chars)
namespace gymtap_compat {

// The shortest "%.*e" digits that read back to the same value: printf rounds
// correctly, so trying each precision in turn finds to_chars' digits.
template <class T>
inline int shortest_scientific(T value, char* out, std::size_t size) {
  constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
  int length = 0;
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    length = std::snprintf(out, size, "%.*e", digits - 1, static_cast<double>(value));
    const T back = std::is_same_v<T, float> ? static_cast<T>(std::strtof(out, nullptr)) : static_cast<T>(std::strtod(out, nullptr));
    if (back == value) break;
  }
  return length;
}

// Splits "d.ddde+XX" into its digits and decimal exponent.
inline void split_scientific(const char* text, char* digits, int& count, int& exponent) {
  count = 0;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  exponent = std::atoi(p + 1);
}

inline to_chars_result copy_out(char* first, char* last, const char* text, std::size_t length) {
  if (static_cast<std::size_t>(last - first) < length) return {last, errc::value_too_large};
  std::memcpy(first, text, length);
  return {first + length, errc{}};
}

template <class T>
to_chars_result float_to_chars(char* first, char* last, T value, chars_format format, bool shortest_form) {
  char text[64];
  std::size_t length = 0;
  char* out = text;
  if (std::signbit(value)) *out++ = '-';
  const T magnitude = std::fabs(value);
  if (std::isnan(value)) {
    length = static_cast<std::size_t>(std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan"));
    return copy_out(first, last, text, length);
  }
  if (std::isinf(value)) return copy_out(first, last, std::signbit(value) ? "-inf" : "inf", std::signbit(value) ? 4 : 3);
  char scientific[48];
  shortest_scientific(magnitude, scientific, sizeof scientific);
  char digits[24];
  int count = 0, exponent = 0;
  split_scientific(scientific, digits, count, exponent);
  if (magnitude == 0) exponent = 0;
  // Scientific: d[.ddd]e±XX, at least two exponent digits.
  char sci[48];
  int sci_length = 0;
  sci[sci_length++] = digits[0];
  if (count > 1) {
    sci[sci_length++] = '.';
    for (int i = 1; i < count; ++i) sci[sci_length++] = digits[i];
  }
  sci_length += std::snprintf(sci + sci_length, sizeof sci - sci_length, "e%c%02d", exponent < 0 ? '-' : '+',
                              exponent < 0 ? -exponent : exponent);
  // Fixed: the same digits with the point moved, zeros padding either side.
  char fixed[400];
  int fixed_length = 0;
  if (exponent < 0) {
    fixed[fixed_length++] = '0';
    fixed[fixed_length++] = '.';
    for (int i = 0; i < -exponent - 1; ++i) fixed[fixed_length++] = '0';
    for (int i = 0; i < count; ++i) fixed[fixed_length++] = digits[i];
  } else {
    for (int i = 0; i <= exponent || i < count; ++i) {
      if (i == exponent + 1) fixed[fixed_length++] = '.';
      fixed[fixed_length++] = i < count ? digits[i] : '0';
    }
  }
  const bool use_scientific = format == chars_format::scientific ||
                              (format != chars_format::fixed && shortest_form && sci_length < fixed_length);
  // A whole number in fixed form is written exactly (123456792, not 123456790),
  // as complete libraries do: the digits past the shortest ones are not zeros.
  if (!use_scientific && exponent >= count - 1)
    fixed_length = std::snprintf(fixed, sizeof fixed, "%.0f", static_cast<double>(magnitude));
  const char* chosen = use_scientific ? sci : fixed;
  const int chosen_length = use_scientific ? sci_length : fixed_length;
  std::memcpy(out, chosen, static_cast<std::size_t>(chosen_length));
  length = static_cast<std::size_t>(out - text) + static_cast<std::size_t>(chosen_length);
  return copy_out(first, last, text, length);
}

template <class T>
from_chars_result float_from_chars(const char* first, const char* last, T& value, chars_format format) {
  // strtod skips spaces and takes "+", "0x" and more; from_chars takes none of them.
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || *p == '+' || std::isspace(static_cast<unsigned char>(*p))) return {first, errc::invalid_argument};
  if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // "0x1" reads as the 0 before the x.
    value = std::signbit(static_cast<T>(first[0] == '-' ? -0.0 : 0.0)) ? static_cast<T>(-0.0) : static_cast<T>(0.0);
    return {p + 1, errc{}};
  }
  char text[512];
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(last - first), sizeof text - 1);
  std::memcpy(text, first, length);
  text[length] = '\0';
  if (format == chars_format::fixed)
    for (std::size_t i = 0; i < length; ++i)
      if (text[i] == 'e' || text[i] == 'E') text[i] = '\0';
  char* end = nullptr;
  errno = 0;
  const T read = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text, &end)) : static_cast<T>(std::strtod(text, &end));
  if (end == text) return {first, errc::invalid_argument};
  const char* stop = first + (end - text);
  // Subnormal results are values too; only overflow and underflow to zero are out of range.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc{}};
}

}  // namespace gymtap_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
  return gymtap_compat::float_to_chars(first, last, value, chars_format::general, true);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return gymtap_compat::float_to_chars(first, last, value, chars_format::general, true);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  return gymtap_compat::float_to_chars(first, last, value, format, true);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return gymtap_compat::float_to_chars(first, last, value, format, true);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return gymtap_compat::float_from_chars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return gymtap_compat::float_from_chars(first, last, value, format);
}
#endif

}  // namespace std

#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// How a call that can fail says so, in the engine and app/ alike: it returns
// a Result<T> (the value, or why there is none) or a Status (nothing, or why
// it failed). The reason is a text for the log or the player by default; a
// caller that decides on more than a text gets a struct (Result<T, E>).
//
//   Result<CommandLine> parsed = parse_command_line(argc, argv);
//   if (!parsed) return complain(parsed.error());
//   use(*parsed);
//
// A function fails with `return failure("why")` and succeeds with
// `return value;` (a Status: `return {};`). This is std::expected's shape,
// which the browser build's libc++ lacks.
template <class E>
struct Failure {
  E error;
};

template <class E>
Failure<std::decay_t<E>> failure(E&& error) {
  return {std::forward<E>(error)};
}
inline Failure<std::string> failure(const char* text) { return {std::string(text)}; }

template <class T, class E = std::string>
class [[nodiscard]] Result {
 public:
  Result(const T& value) : held_(std::in_place_index<0>, value) {}
  Result(T&& value) : held_(std::in_place_index<0>, std::move(value)) {}
  // Builds the value in place.
  template <class... Args>
  explicit Result(std::in_place_t, Args&&... args) : held_(std::in_place_index<0>, std::forward<Args>(args)...) {}
  template <class F>
    requires std::is_constructible_v<E, F&&>
  Result(Failure<F> failed) : held_(std::in_place_index<1>, std::move(failed.error)) {}

  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(held_); }
  const T& value() const& { return std::get<0>(held_); }
  T&& value() && { return std::get<0>(std::move(held_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Only when !ok().
  const E& error() const { return std::get<1>(held_); }
  E& error() { return std::get<1>(held_); }

 private:
  std::variant<T, E> held_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;  // success
  template <class F>
    requires std::is_constructible_v<E, F&&>
  Result(Failure<F> failed) : error_(std::move(failed.error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }

  // Only when !ok().
  const E& error() const { return error_; }
  E& error() { return error_; }

 private:
  E error_{};
  bool failed_ = false;
};

using Status = Result<void>;

}  // namespace engine

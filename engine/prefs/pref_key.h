#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A preference key named in the code, interned once: its id is a small
// number every PreferenceStore uses to reach the key's slot directly, with no
// hashing or text comparison on a read or write. Two keys made from the same
// text share one id. The text lives for the whole process, so a key may be
// made from any string.
//
// Keys built at run time (a completion mark, an item's name) need no
// interning: the store's text lookup finds the same slot a key's id does.
class PrefKey final {
 public:
  static constexpr std::uint32_t kNoId = UINT32_MAX;

  explicit PrefKey(std::string_view text);

  std::string_view text() const { return text_; }
  std::uint32_t id() const { return id_; }
  // Call sites that build texts from a key (a dump, a log line) see its text.
  operator std::string_view() const { return text_; }

  // The id of an interned text, or none: how a store learns, when it first
  // makes a slot for a text, which key's slot that is.
  static std::optional<std::uint32_t> id_of(std::string_view text);
  static std::string_view text_of(std::uint32_t id);
  static std::uint32_t interned_count();

 private:
  std::string_view text_;
  std::uint32_t id_;
};

}  // namespace engine

/*
 * Finds where JSON text nests its containers too deeply, without building a tree. The parser
 * reports each token to NestingScan, which keeps one entry per open container, holding the current
 * index or key. When an opening would exceed the limit, those entries become the path in the
 * error, and returning false ends the parse.
 */
#include "engine/core/json_nesting.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// Path steps shown at each end of a long path; the middle is elided so a
// report about a file nested thousands deep stays one readable line.
constexpr std::size_t kShownSteps = 4;

class NestingScan final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit NestingScan(std::size_t max_depth) : max_depth_(max_depth) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool start_array(std::size_t) override { return open(true); }
  bool key(string_t& name) override {
    levels_.back().key = name;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  // Ends the scan with error_ still empty, so malformed text is reported as no excess nesting.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  const std::optional<JsonNestingError>& error() const { return error_; }

 private:
  struct Level {
    bool array = false;
    std::size_t index = 0;
    std::string key;
  };

  // Every value, a container included, takes the next place in its parent.
  void step_into_parent() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }
  bool value() {
    step_into_parent();
    return true;
  }
  bool open(bool array) {
    // With a limit of 64, the 64th open container is accepted and the 65th is refused before it is
    // pushed, so levels_ never outgrows the limit.
    if (levels_.size() >= max_depth_) {
      error_ = JsonNestingError{path(), "nested deeper than " + std::to_string(max_depth_) + " levels"};
      return false;
    }
    levels_.push_back(Level{array, 0, {}});
    return true;
  }
  bool close() {
    levels_.pop_back();
    // Done at the close, not at the opening: while the child is open, its parent's index must
    // still name it for path().
    step_into_parent();
    return true;
  }

  std::string step(const Level& level) const {
    return level.array ? "[" + std::to_string(level.index) + "]" : "." + level.key;
  }
  std::string path() const {
    const bool elide = levels_.size() > 2 * kShownSteps;
    std::string text;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      // With 10 levels, steps 0 to 3 and 6 to 9 are shown and the two between give way to one
      // ellipsis; 8 levels are shown whole.
      if (elide && i >= kShownSteps && i < levels_.size() - kShownSteps) {
        if (i == kShownSteps) text += " ... ";
        continue;
      }
      std::string next = step(levels_[i]);
      // A key at the start or after the elision goes without its dot: "objects[0]", not
      // ".objects[0]".
      if (next[0] == '.' && (text.empty() || text.back() == ' ')) next.erase(0, 1);
      text += next;
    }
    return text;
  }

  std::size_t max_depth_;
  std::vector<Level> levels_;
  std::optional<JsonNestingError> error_;
};

}  // namespace

std::optional<JsonNestingError> find_excess_nesting(std::string_view text, std::size_t max_depth) {
  NestingScan scan(max_depth);
  nlohmann::json::sax_parse(text, &scan);
  return scan.error();
}

}  // namespace engine

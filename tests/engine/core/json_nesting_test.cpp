/*
 * Builds JSON text of a chosen depth and runs engine::find_excess_nesting on it, checking whether
 * an error comes back and, when one does, its reason and path. The depth cases sit on both sides
 * of engine::kJsonMaxDepth, while the path cases pass a smaller limit or use the default. Both
 * groups rely on a builder's depth argument being the exact number of nested containers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json_nesting.h"

namespace {

std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The innermost value is a scalar and adds no level, so depth 2 gives {"a": {"a": 1}}, which is
// two containers.
std::string nested_members(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "{\"a\": ";
  text += "1";
  for (std::size_t i = 0; i < depth; ++i) text += "}";
  return text;
}

TEST(JsonNesting, FilesWithinTheLimitPassAndOneLevelMoreIsRefused) {
  const struct {
    const char* name;
    std::string text;
    bool refused;
  } cases[] = {
      {"scalar", "3", false},
      {"empty object", "{}", false},
      {"arrays at the limit", nested_arrays(engine::kJsonMaxDepth), false},
      {"arrays one deeper", nested_arrays(engine::kJsonMaxDepth + 1), true},
      {"objects at the limit", nested_members(engine::kJsonMaxDepth), false},
      {"objects one deeper", nested_members(engine::kJsonMaxDepth + 1), true},
      // The scan must not recurse itself: this is what overflowed the stack.
      {"a hundred thousand deep", nested_arrays(100000), true},
      // Broken JSON is the parser's to report, with its line and column.
      {"deep but broken", std::string(100000, '['), true},
      {"not JSON", "{\"a\": ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto error = engine::find_excess_nesting(c.text);
    EXPECT_EQ(error.has_value(), c.refused);
    if (error) {
      EXPECT_EQ(error->reason, "nested deeper than 64 levels");
    }
  }
}

TEST(JsonNesting, ThePathNamesWhereTheNestingGoesTooDeepWithItsMiddleLeftOut) {
  // The root object is level 1, objects 2, its element 3 and children 4; the array at children[0]
  // is level 5, one past the limit of 4.
  EXPECT_EQ(engine::find_excess_nesting(R"({"objects": [{"children": [[1]]}]})", 4)->path, "objects[0].children[0]");
  // Earlier siblings count in the index; closed containers leave the path.
  EXPECT_EQ(engine::find_excess_nesting(R"({"a": {"x": 1}, "b": [0, {}, [[[]]]]})", 3)->path, "b[2][0]");
  EXPECT_EQ(engine::find_excess_nesting(nested_members(200))->path, "a.a.a.a ... a.a.a.a");
  EXPECT_EQ(engine::find_excess_nesting(nested_arrays(200))->path, "[0][0][0][0] ... [0][0][0][0]");
}

}  // namespace

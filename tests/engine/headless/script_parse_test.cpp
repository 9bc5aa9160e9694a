#include <gtest/gtest.h>

#include "engine/headless/script.h"

namespace {

struct BadLine {
  const char* text;
  int line;
  const char* message;
};

TEST(ScriptParse, BadLinesFailWithTheirLineNumber) {
  const BadLine cases[] = {
      {"frames 1\njump", 2, "unknown command \"jump\""},
      {"# comment\n\nframes -3", 3, "usage: frames N"},
      {"wait soon", 1, "usage: wait SECONDS"},
      {"down 10", 1, "usage: down [X Y]"},
      {"tap 1 two", 1, "usage: tap [X Y]"},
      {"set Money double 3", 1, "the kind must be int, float or text"},
      {"set Level int 3000000000", 1, "whole 32-bit number"},
      {"expect Money = 3", 1, "OP is one of"},
      {"expect Name ~= abc", 1, "~= compares numbers"},
      {"offline maybe", 1, "usage: offline on|off"},
      {"clock 5", 1, "usage: clock +SECONDS"},
      {"ads sometimes", 1, "usage: ads fill|nofill|fail|close"},
      {"call OnPlay", 1, "usage: call Class.Method"},
      {"up now", 1, "usage: up"},
      {"repeat tap", 1, "usage: repeat N COMMAND"},
      {"repeat 3", 1, "usage: repeat N COMMAND"},
      {"repeat 2 repeat 2 tap", 1, "usage: repeat N COMMAND"},
      {"repeat 2 frames x", 1, "usage: frames N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Script script;
    auto error = engine::parse_script(c.text, script);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
  }
}

TEST(ScriptParse, RepeatWrapsOneCommand) {
  engine::Script script;
  ASSERT_FALSE(engine::parse_script("repeat 84 tap\nrepeat 2 expect-text A.b $ 2\n", script));
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].name, "tap");
  EXPECT_EQ(script.commands[0].repeat, 84);
  EXPECT_TRUE(script.commands[0].args.empty());
  EXPECT_EQ(script.commands[1].name, "expect-text");
  EXPECT_EQ(script.commands[1].rest, "A.b $ 2");
}

TEST(ScriptParse, CommentsAndFreeText) {
  engine::Script script;
  ASSERT_FALSE(engine::parse_script("frames 2   # two frames\n"
                                    "  # indented comment\n"
                                    "expect-text UiManager.MoneyUiScore $ 2 # not a comment\n"
                                    "set Name text Andrew # the first\n"
                                    "tap 10.5 -20\n",
                                    script));
  ASSERT_EQ(script.commands.size(), 4u);
  EXPECT_EQ(script.commands[0].args, std::vector<std::string>({"2"}));
  // Texts keep everything, a '#' included: labels may show one.
  EXPECT_EQ(script.commands[1].rest, "UiManager.MoneyUiScore $ 2 # not a comment");
  EXPECT_EQ(script.commands[2].rest, "Name text Andrew # the first");
  EXPECT_EQ(script.commands[3].line, 5);
}

}  // namespace

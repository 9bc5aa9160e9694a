/*
 * Feeds text to parse_script and checks either the error's line and message or the commands that
 * come out; no session is started. The refused lines sit in one table, while the other tests look
 * at how words, comments, repeats and free text are split. A parsed command keeps its words in
 * `args`, and what follows its name in `rest`. Commands that take free text are read from `rest`
 * through text_after_words, so their spacing and '#' survive.
 */
#include <gtest/gtest.h>

#include "engine/headless/script.h"

namespace {

// `line` counts from 1, and `message` need only be a part of the error's text.
struct BadLine {
  const char* text;
  int line;
  const char* message;
};

TEST(ScriptParse, BadLinesFailWithTheirLineNumber) {
  // What a save may hold: a script never writes a key or a text --export refuses.
  static const std::string long_text = "set Name text " + std::string(70000, 'x');
  // Only the key's own 300 bytes are counted, not the words around it; the text above is measured
  // the same way, as 70000.
  static const std::string long_key = "set " + std::string(300, 'k') + " int 1";
  // Limits apply to the whole line, repeats included: 1000 times 10001 frames is 10001000, over
  // the 10000000 allowed, and 100 waits of 2000 s are 12000000 frames at 60 a second. A count too
  // long for a 64-bit integer gets the usage line instead of the limit. In the control character
  // case the literal is split after \x85, because the 'b' that follows is a hex digit and would
  // join the escape.
  const BadLine cases[] = {
      {long_text.c_str(), 1, "set: the text is 70000 bytes long (at most 65536)"},
      {long_key.c_str(), 1, "set: the key is 300 bytes long (at most 256)"},
      {"set a\xC2\x85" "b int 1", 1, "set: the key holds a control character"},
      {"set Name text caf\xE9", 1, "set: the text is not UTF-8"},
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
      {"clock 5", 1, "usage: clock +SECONDS or clock -SECONDS"},
      {"clock +-5", 1, "usage: clock +SECONDS"},
      {"clock ++5", 1, "usage: clock +SECONDS"},
      {"clock -+5", 1, "usage: clock +SECONDS"},
      {"clock +", 1, "usage: clock +SECONDS"},
      {"clock +inf", 1, "usage: clock +SECONDS"},
      {"clock +1e300", 1, "one move is at most 3155760000 s"},
      {"clock -4e9", 1, "one move is at most"},
      {"frames 10000001", 1, "at most 10000000 frames a line"},
      {"frames 99999999999999999999", 1, "usage: frames N"},
      {"repeat 1000 frames 10001", 1, "at most 10000000 frames a line"},
      {"wait 1e300", 1, "wait: at most 10000000 frames a line"},
      {"repeat 100 wait 2000", 1, "wait: at most"},
      {"repeat 10000001 tap", 1, "repeat: at most 10000000 times"},
      {"tap 1e300 0", 1, "usage: tap [X Y]"},
      {"down 0 -200000", 1, "usage: down [X Y]"},
      {"set Money float 1e300", 1, "a number a float can hold"},
      {"drag 0 0 10", 1, "usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"drag 0 0 10 x", 1, "usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"drag 0 0 10 10 0", 1, "FRAMES is a whole number from 1 to 600"},
      {"drag 0 0 10 10 601", 1, "FRAMES is a whole number from 1 to 600"},
      {"expect-fill A.b 0.5", 1, "usage: expect-fill PATH OP NUMBER"},
      {"expect-fill A.b = 0.5", 1, "usage: expect-fill PATH OP NUMBER"},
      {"expect-fill A.b >= half", 1, "usage: expect-fill PATH OP NUMBER"},
      {"expect-picture Bar", 1, "usage: expect-picture PATH PICTURE"},
      {"expect-picture Bar bg_1 bg_2", 1, "usage: expect-picture PATH PICTURE"},
      {"ads sometimes", 1, "usage: ads fill|nofill|fail|close"},
      {"call OnPlay", 1, "usage: call Class.Method"},
      {"up now", 1, "usage: up"},
      {"repeat tap", 1, "usage: repeat N COMMAND"},
      {"repeat 3", 1, "usage: repeat N COMMAND"},
      {"repeat 2 repeat 2 tap", 1, "usage: repeat N COMMAND"},
      {"repeat 2 frames x", 1, "usage: frames N"},
      // What a player hears and sees move.
      {"frames 1\nexpect-sound", 2, "usage: expect-sound NAME|none"},
      {"expect-sound OnGetItem OnClear", 1, "usage: expect-sound NAME|none"},
      {"expect-volume effects == 1", 1, "usage: expect-volume sound|music OP VALUE"},
      {"expect-volume music = 0.4", 1, "usage: expect-volume sound|music OP VALUE"},
      {"expect-volume music ~= loud", 1, "usage: expect-volume sound|music OP VALUE"},
      {"expect-volume sound ==", 1, "usage: expect-volume sound|music OP VALUE"},
      {"expect-play-time music > ", 1, "usage: expect-play-time sound|music OP SECONDS"},
      {"expect-play-time clip > 2", 1, "usage: expect-play-time sound|music OP SECONDS"},
      {"expect-position A/B 0", 1, "usage: expect-position PATH X Y [Z]"},
      {"expect-position A/B 0 1 2 3", 1, "usage: expect-position PATH X Y [Z]"},
      {"expect-position A/B 0 up", 1, "usage: expect-position PATH X Y [Z]"},
      {"expect-position A/B nan 0", 1, "usage: expect-position PATH X Y [Z]"},
      {"expect-scale A/B 1 1", 1, "usage: expect-scale PATH X Y Z"},
      {"expect-scale A/B 1 1 inf", 1, "usage: expect-scale PATH X Y Z"},
      {"expect-count A/B", 1, "usage: expect-count PATH N"},
      {"expect-count A/B -1", 1, "usage: expect-count PATH N"},
      {"expect-count A/B 1.5", 1, "usage: expect-count PATH N"},
      {"expect-count A/B once", 1, "usage: expect-count PATH N"},
      {"expect-speed A.b 1.3", 1, "usage: expect-speed PATH OP NUMBER"},
      {"expect-speed A.b => 1.3", 1, "usage: expect-speed PATH OP NUMBER"},
      {"expect-speed A.b ~= fast", 1, "usage: expect-speed PATH OP NUMBER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = engine::parse_script(c.text);
    // error() is read below, so a line that parses after all must end the test here.
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().line, c.line);
    // A part is enough, so one row can check only the start of a usage line or the limit it names.
    EXPECT_NE(parsed.error().message.find(c.message), std::string::npos) << parsed.error().message;
  }
}

// A repeat stays one command with a count and is not unrolled: "repeat 84 tap" is a single "tap"
// whose `repeat` is 84. The word "repeat" and its number appear in neither the name nor the
// arguments.
TEST(ScriptParse, RepeatWrapsOneCommand) {
  auto parsed = engine::parse_script("repeat 84 tap\nrepeat 2 expect-text A.b $ 2\n");
  ASSERT_TRUE(parsed) << parsed.error().message;
  const engine::Script& script = *parsed;
  // Asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].name, "tap");
  EXPECT_EQ(script.commands[0].repeat, 84);
  EXPECT_TRUE(script.commands[0].args.empty());
  EXPECT_EQ(script.commands[1].name, "expect-text");
  // For a repeated command `rest` starts after the inner command's name, just as if the line had
  // no repeat.
  EXPECT_EQ(script.commands[1].rest, "A.b $ 2");
}

// A '#' ends a line of plain words but is part of the text in a command that takes free text, such
// as expect-text or set.
TEST(ScriptParse, CommentsAndFreeText) {
  auto parsed = engine::parse_script("frames 2   # two frames\n"
                                     "  # indented comment\n"
                                     "expect-text UiManager.MoneyUiScore $ 2 # not a comment\n"
                                     "set Name text Andrew # the first\n"
                                     "tap 10.5 -20\n");
  ASSERT_TRUE(parsed) << parsed.error().message;
  const engine::Script& script = *parsed;
  // Five lines give four commands, as the line holding only a comment adds none.
  ASSERT_EQ(script.commands.size(), 4u);
  EXPECT_EQ(script.commands[0].args, std::vector<std::string>({"2"}));
  // Texts keep everything, a '#' included: labels may show one.
  EXPECT_EQ(script.commands[1].rest, "UiManager.MoneyUiScore $ 2 # not a comment");
  EXPECT_EQ(script.commands[2].rest, "Name text Andrew # the first");
  EXPECT_EQ(script.commands[3].line, 5);
}

// Six lines give four commands: the first two are comments behind a vertical tab or form feed, and
// would be unknown commands if those were not trimmed.
TEST(ScriptParse, EveryBlankSeparatesWordsAndTrimsLines) {
  // Tabs, vertical tabs and form feeds are blanks wherever spaces are.
  auto parsed = engine::parse_script("\v# a comment after a vertical tab\n"
                                     "\f # and after a form feed\n"
                                     "frames\t2\v\n"
                                     "repeat\t3\ttap\n"
                                     "repeat 2\texpect-text\tA.b\t$ 2\n"
                                     "\tset\tName\ttext\tAndrew Smith\f\n");
  ASSERT_TRUE(parsed) << parsed.error().message;
  const engine::Script& script = *parsed;
  ASSERT_EQ(script.commands.size(), 4u);
  EXPECT_EQ(script.commands[0].args, std::vector<std::string>({"2"}));
  EXPECT_EQ(script.commands[1].name, "tap");
  EXPECT_EQ(script.commands[1].repeat, 3);
  EXPECT_TRUE(script.commands[1].args.empty());
  EXPECT_EQ(script.commands[2].name, "expect-text");
  // The tab between the path and the text is kept in `rest`; it is text_after_words that treats it
  // as the blank after a word.
  EXPECT_EQ(script.commands[2].rest, "A.b\t$ 2");
  EXPECT_EQ(engine::text_after_words(script.commands[2].rest, 1), "$ 2");
  // The form feed at the end of the line is trimmed, but the space inside the name stays.
  EXPECT_EQ(engine::text_after_words(script.commands[3].rest, 2), "Andrew Smith");
}

// Skips the given number of words and the single blank after the last of them, then returns the
// remainder untouched.
TEST(ScriptParse, TextAfterWordsKeepsInnerSpacing) {
  struct Case {
    const char* rest;
    std::size_t words;
    const char* text;
  };
  // In "Name text  two  spaces" two words and one blank go, leaving the second blank at the front
  // of the text. With nothing after the words the result is empty, and a pair of quotes comes back
  // as two characters, not as an empty text.
  const Case cases[] = {
      {"Name text Andrew", 2, "Andrew"},
      {"Name text  two  spaces", 2, " two  spaces"},  // only the one blank after the kind goes
      {"Name\ttext\tAndrew", 2, "Andrew"},
      {"Name text", 2, ""},
      {"A.b $ 2", 1, "$ 2"},
      {"A.b \"\"", 1, "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    EXPECT_EQ(engine::text_after_words(c.rest, c.words), c.text);
  }
}

// The accepted side of the limits refused above. 3155760000 s is exactly the largest clock move,
// and 1000 times 10000 frames is exactly 10000000. A wait of 166666 s makes 9999960 frames at 60 a
// second, while one second more would pass the limit.
TEST(ScriptParse, NewerCommandsAcceptTheirForms) {
  auto parsed = engine::parse_script("clock -86400\nclock +.5\nclock +3155760000\n"
                                     "drag 0 0 -300 0\ndrag 0 -10 0 400 30\n"
                                     "expect-fill A.b ~= 0.09\nrepeat 1000 frames 10000\nwait 166666\n"
                                     "expect-sound none\nexpect-sound OnGetItem # bought\nexpect-volume music ~= 0.4\n"
                                     "expect-play-time music >= 2.5\nexpect-position A/B(Clone) 0 120\n"
                                     "expect-position UiManager.Power -23.5 -209 0\nexpect-scale A/B 1 1 0\n"
                                     "expect-count EquipmentCanvas/SafeArea/NotPower(Clone) 0\n"
                                     "expect-speed A.b == 1.3\n");
  ASSERT_TRUE(parsed) << parsed.error().message << " (each within its limits)";
  const engine::Script& script = *parsed;
  // The repeat line counts once, so 17 lines give 17 commands.
  EXPECT_EQ(script.commands.size(), 17u);
}

}  // namespace

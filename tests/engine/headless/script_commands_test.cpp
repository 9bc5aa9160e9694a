// [Headless][Commands] Every command of the table parses, runs and does what
// its row says; a command the table lacks fails rather than passing unrun.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "engine/headless/script_commands.h"
#include "tests/engine/headless/runner_fixture.h"

namespace engine::test_support {
namespace {

// Holds the command table and a list of cases against each other in both directions: a case must
// name a command of the table, and a row of the table must have a case. A case's scripts go
// through the fixture's run(), which builds a new runner and session, and its predicate then looks
// at that session or at what the hooks recorded. The predicates are plain functions outside the
// class, so the members they read are made public here. Two further tests compare usage errors
// with the table's text and give the runner a script that never went through the parser.
class ScriptCommandsTest : public ScriptRunnerTest {
 public:
  // What the cases below look at after a run.
  Engine& engine() { return runner_->session()->engine(); }
  using ScriptRunnerTest::ads_modes_;
  using ScriptRunnerTest::offsets_;
  using ScriptRunnerTest::screenshots_;
};

// One case a command: a script that uses it and must pass, ending where it can
// on a check that holds only if the command did its work; for a check, a line
// that must fail at run time with the message (so the check is not empty).
struct CommandCase {
  // Must be a name in the command table, and must also start a line of `passes`.
  const char* command;
  const char* passes;
  // Null when the case has no failing script; `message` is then not read.
  const char* fails = nullptr;
  const char* message = nullptr;
  // What the script cannot see for itself; null when it can.
  bool (*holds)(ScriptCommandsTest&) = nullptr;
};

// The frame counts rest on 60 frames a second: 90 frames move the music on by 1.5 s, and so does
// "wait 1.5". The scripts share one data directory, so a value set by one case may still be there
// for a later one. The failing "expect" therefore reads Rounds, which no script here sets.
const CommandCase kCases[] = {
    {"frames", "frames 90\nexpect-play-time music ~= 1.5\n"},
    {"wait", "wait 1.5\nexpect-play-time music ~= 1.5\n"},
    {"down", "down 0 0\nframes 1\nup\nframes 1\nexpect-sound OnA\n"},
    {"up", "down 0 0\nframes 1\nup\nframes 1\nexpect-sound OnA\n"},
    {"tap", "tap 0 0\nexpect-sound OnA\n"},
    {"click", "click Shelf/Strip/Item1\nexpect-sound OnB\n"},
    {"drag", "drag 0 0 -400 0\nexpect-position Shelf/Strip -720 0\n"},
    {"call", "call Tracer.Ping\n", "call Tracer.Pang\n", "Tracer has no method Pang"},
    {"back", "back\nexpect-sound none\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) { return t.engine().frame_count() == 1; }},
    {"set", "set Name text \"Andrew  Smith\"\nexpect Name == Andrew  Smith\n"},
    {"delete", "set Level int 3\ndelete Level\nexpect Level == 0\n"},
    {"expect", "set Level int 3\nexpect Level >= 3\n", "expect Rounds == 4\n", "actual 0"},
    {"expect-shown", "expect-shown Bar\n", "expect-shown Blocker\n", "no shown object at Blocker (1 hidden)"},
    {"expect-hidden", "expect-hidden Blocker\nexpect-hidden Nowhere\n", "expect-hidden Bar\n", "is shown"},
    {"expect-text", "expect-text Title Go #1\n", "expect-text Title Go\n", "expected \"Go\", actual \"Go #1\""},
    {"expect-fill", "expect-fill Bar == 0.25\n", "expect-fill Bar > 0.25\n", "actual 0.25"},
    {"expect-picture", "expect-picture Bar bar_full\n", "expect-picture Bar bar_empty\n",
     "expected bar_empty, actual bar_full"},
    {"expect-sound", "tap 0 0\nexpect-sound OnA\n", "expect-sound OnA\n", "no effect started since the run began"},
    {"expect-volume", "expect-volume music ~= 0.4\n", "expect-volume music > 0.5\n", "actual 0.4"},
    {"expect-play-time", "frames 60\nexpect-play-time music ~= 1\n", "expect-play-time sound >= 0\n",
     "the sound player is not playing"},
    {"expect-position", "expect-position Bar 0 500\n", "expect-position Bar 0 499\n", "actual (0, 500)"},
    {"expect-scale", "expect-scale Bar 1 1 1\n", "expect-scale Bar 1 1 0\n", "actual (1, 1, 1)"},
    {"expect-count", "expect-count Bar/Copy 2\n", "expect-count Bar/Copy 1\n", "actual 2"},
    {"expect-speed", "expect-speed Bar ~= 1.3\n", "expect-speed Bar > 2\n", "actual 1.3"},
    {"offline", "offline on\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) { return !t.engine().platform().internet_reachable; }},
    {"clock", "clock -3600\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) {
       // The clock was moved back 3600 s, so the difference should be about that. Ten seconds
       // either way allow for the time between the two readings.
       const double behind =
           std::chrono::duration<double>(std::chrono::system_clock::now() - t.engine().clock().now()).count();
       return behind > 3590 && behind < 3610;
     }},
    {"ads", "ads nofill\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) { return t.ads_modes_ == std::vector<std::string>{"nofill"}; }},
    {"restart", "set Level int 3\nrestart\nexpect Level == 3\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) { return t.offsets_.size() == 2; }},
    {"screenshot", "screenshot shots/one #1.png\n", nullptr, nullptr,
     [](ScriptCommandsTest& t) { return t.screenshots_ == std::vector<std::string>{"shots/one #1.png"}; }},
    {"key", "key Tab\nkey Enter\nexpect-sound OnA\n"},
    {"button", "button DPadDown\nbutton A\nexpect-sound OnA\n"},
    {"expect-focus", "key Tab\nexpect-focus Shelf/Strip/Item0\n", "key Tab\nexpect-focus \"\"\n",
     "expected no focus, found it on Shelf/Strip/Item0"},
};

// Whether a line of the script starts with the command.
bool uses(std::string_view script, std::string_view command) {
  // Each step lands just after the next line break. In "set Level int 3\ndelete Level\n", `at` is
  // 0 and then 16, where "delete" starts.
  for (std::size_t at = 0; at < script.size(); at = script.find('\n', at) + 1) {
    // On a last line without a line break, find gives npos and the length is far too large; substr
    // cuts it to what is left.
    const std::string_view line = script.substr(at, script.find('\n', at) - at);
    // The name must end at a space or at the end of the line, so "expect-shown Bar" does not count
    // as a use of "expect".
    if (line.starts_with(command) && (line.size() == command.size() || line[command.size()] == ' ')) return true;
    // Needed to end the loop: npos + 1 wraps round to 0, and the scan would start again from the
    // first line.
    if (script.find('\n', at) == std::string_view::npos) break;
  }
  return false;
}

TEST_F(ScriptCommandsTest, EveryCommandOfTheTableParsesAndRuns) {
  std::set<std::string> tried;
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.command);
    tried.insert(c.command);
    const ScriptCommandKind* kind = script_command_named(c.command);
    // Ends the whole test rather than this case alone; the cases after it are not tried.
    ASSERT_NE(kind, nullptr) << "a case for a command the table does not have";
    EXPECT_TRUE(uses(c.passes, c.command)) << "the script uses it";
    // These records belong to the fixture and outlive a run. Without clearing them, the restart
    // case would count the launches of earlier cases and not find exactly 2.
    ads_modes_.clear();
    screenshots_.clear();
    offsets_.clear();
    err_.str("");
    EXPECT_EQ(run(c.passes), 0) << err_.str();
    // Asked before the failing script runs, because the next run() replaces the runner and the
    // session the predicate looks at.
    if (c.holds != nullptr) {
      EXPECT_TRUE(c.holds(*this)) << "the command did its work";
    }
    if (c.fails != nullptr) {
      err_.str("");
      // run() gives -1 when the script does not parse and 1 when a command fails, so comparing
      // with 1 tells the two apart.
      EXPECT_EQ(run(c.fails), 1) << "a run-time failure, not a syntax error: " << err_.str();
      EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
  }
  // The other direction: a command added to the table without a case fails here.
  for (const ScriptCommandKind& kind : script_commands()) {
    EXPECT_TRUE(tried.count(std::string(kind.name))) << kind.name << " has no case here: give it one";
    EXPECT_NE(kind.check, nullptr) << kind.name;
    EXPECT_NE(kind.run, nullptr) << kind.name;
    EXPECT_TRUE(uses(kind.usage, kind.name)) << kind.usage << ": the usage starts with the name";
  }
}

// Each line is wrong in a way that names no particular limit or value, so the whole message must
// equal the usage text, with nothing added.
TEST_F(ScriptCommandsTest, WrongFormsShowTheTablesUsage) {
  // The forms whose error is the bare usage line: the table's text is what a script's author reads.
  const char* bare[] = {"wait", "up x", "drag", "call", "set", "delete", "expect", "expect-shown", "expect-hidden",
                        "expect-text", "expect-fill", "expect-picture", "expect-sound", "expect-volume",
                        "expect-play-time", "expect-position", "expect-scale", "expect-speed", "offline",
                        "clock", "ads", "restart x", "back x", "click", "screenshot"};
  for (const char* line : bare) {
    SCOPED_TRACE(line);
    auto parsed = parse_script(line);
    ASSERT_FALSE(parsed);
    // The command is what stands before the first space: "up x" gives "up". With no space, find
    // returns npos and substr keeps the whole line.
    const std::string name = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(parsed.error().message, "usage: " + std::string(script_command_named(name)->usage));
  }
}

// Builds the Script by hand to get past parse_script, then checks that the runner itself refuses
// the name and returns 1.
TEST_F(ScriptCommandsTest, ACommandTheTableLacksFailsTheRun) {
  // parse_script never lets one through; a script built some other way must not pass unrun.
  Script script;
  script.file = "built.txt";
  // The line number is set to 3 although this is the only command, which shows that the message
  // takes it from the command and not from its place in the list.
  script.commands.push_back(ScriptCommand{.line = 3, .name = "jump", .args = {}, .rest = "", .repeat = 1});
  ScriptRunner::Hooks hooks;
  // A plain session is enough here: no handlers, players or blocker are set up, since "jump"
  // should touch nothing.
  hooks.launch = [this](double) {
    Session::Options options;
    options.data_dir = dir_;
    auto session = std::make_unique<Session>(log_, content_, options);
    session->start();
    return session;
  };
  ScriptRunner runner(std::move(hooks), out_, err_);
  EXPECT_EQ(runner.run(script), 1);
  EXPECT_NE(err_.str().find("built.txt:3: jump: unknown command"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace engine::test_support

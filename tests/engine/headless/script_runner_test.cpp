// [Headless][Runner] Scripts drive a session as a player would: clicks swipe a
// list to what they tap and refuse a tap something else would take, drags are
// real swipes, and a moved clock stays moved across a relaunch.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/script_runner.h"
#include "engine/runtime/session.h"
#include "tests/engine/core/test_content.h"

namespace engine::test_support {
namespace {

// Covers the whole canvas while `up`, as a full-screen advert does.
class FakeCover final : public TouchLayer {
 public:
  // True means the layer took the touch, so while `up` is set nothing beneath it gets the press.
  bool press(Vec2) override { return up; }
  bool release(Vec2) override { return up; }
  bool back() override { return up; }
  // The text ends up in the runner's messages, as in "would reach the fake advert"; an empty one
  // means that nothing covers the point.
  std::string covering(Vec2) const override { return up ? "the fake advert" : ""; }
  bool up = false;
};

// Each call of run() builds a new runner and session over the same content. The clicks, offsets
// and error text pile up across the calls of one test, so a test that runs several scripts either
// clears them or expects the sum.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    log_.set_stderr_level(LogLevel::error);
    // The directory carries the test's name, so tests don't share saved data; whatever an earlier
    // run left there is removed before use.
    dir_ = std::filesystem::temp_directory_path() /
           ("gymtap-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A shelf one page wide over a strip of three pages, an item on each.
    ScrollList list;
    // Item i lies at x = 720 * i, so the strip must rest at -720 * i to show it: 0, -720 or -1440,
    // which are also the ends of the range below.
    list.axis = ScrollList::Axis::x;
    list.content = "Strip";
    list.page = 720;
    list.min = -1440;
    list.max = 0;
    Node strip("Strip");
    for (int i = 0; i < 3; ++i)
      strip.child(Node("Item" + std::to_string(i)).at(720.0f * static_cast<float>(i), 0).size(200, 200).button());
    content_.add_scene("Shop", {Node("Shelf").size(720, 400).scroll(list).child(strip),
                                Node("Bar").at(0, 500).size(400, 40).image(),
                                Node("Blocker").size(720, 1280).image(true).hidden()});
  }
  ~ScriptRunnerTest() override { std::filesystem::remove_all(dir_); }

  // Returns -1 when the text doesn't parse and the runner's own result otherwise, so a test that
  // expects 1 also proves that the script was well formed.
  int run(const std::string& text) {
    Script script;
    script.file = "test.txt";
    if (auto problem = parse_script(text, script)) {
      err_ << "syntax: " << problem->message;
      return -1;
    }
    ScriptRunner::Hooks hooks;
    // Called for the first session and again for every restart, with the sum of the clock moves so
    // far. A new session has new objects, so the click handlers and the state of Bar and Blocker
    // have to be set up here each time.
    hooks.launch = [this](double offset) {
      offsets_.push_back(offset);
      Session::Options options;
      options.data_dir = dir_;
      options.clock_offset_seconds = offset;
      auto session = std::make_unique<Session>(log_, content_, options);
      session->start();
      for (int i = 0; i < 3; ++i) {
        const std::string name = "Item" + std::to_string(i);
        // The name is captured by value because the loop's string is gone by the time a click
        // arrives.
        session->engine().find("Shelf/Strip/" + name)->button()->add_handler({name, [this, name] { clicks_.push_back(name); }});
      }
      // A float holds 0.25 exactly, which lets a script compare it with ==.
      session->engine().find("Bar")->image()->set_fill_amount(0.25f);
      session->engine().find("Bar")->image()->picture = "bar_full";
      for (SceneObject* root : session->engine().roots())
        if (root->name() == "Blocker") root->set_active(blocker_shown_);
      return session;
    };
    // The runner gets a pointer to the fixture's own cover, so a test can raise or lower it
    // between runs.
    hooks.overlays = [this]() -> TouchLayer* { return &cover_; };
    runner_ = std::make_unique<ScriptRunner>(std::move(hooks), out_, err_);
    return runner_->run(script);
  }
  // Needs an earlier run() that launched a session; the runner is kept after its script so that
  // the session can still be inspected.
  float strip_x() { return runner_->session()->engine().find("Shelf/Strip")->local_position().x; }

  Log log_;
  TestContent content_;
  std::filesystem::path dir_;
  FakeCover cover_;
  bool blocker_shown_ = false;
  std::vector<std::string> clicks_;
  std::vector<double> offsets_;
  std::ostringstream out_, err_;
  // Declared last so that it is destroyed first: its session and hooks refer to the log, content,
  // cover and streams above.
  std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(ScriptRunnerTest, ClickSwipesTheListToItsObjectThenTaps) {
  ASSERT_EQ(run("click Shelf/Strip/Item2\n"), 0) << err_.str();
  // Item2 is two pages away, so the list has to travel from 0 to -1440 before the tap.
  EXPECT_FLOAT_EQ(strip_x(), -1440) << "the strip rests on the item's page, snapped by its own drag";
  EXPECT_EQ(clicks_, std::vector<std::string>{"Item2"}) << "the swipes click nothing";
  // The new session starts at the first page again, but clicks_ still holds the click of the first
  // run, hence Item2 twice below.
  ASSERT_EQ(run("click Shelf/Strip/Item2\nclick Shelf/Strip/Item1\nclick Shelf/Strip/Item0\n"), 0) << err_.str();
  EXPECT_FLOAT_EQ(strip_x(), 0);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Item2", "Item2", "Item1", "Item0"}));
}

TEST_F(ScriptRunnerTest, ClickNamesWhatIsOnTopAndTapsNothing) {
  struct Case {
    const char* what;
    bool blocker_shown, cover_up;
    const char* path;
    const char* message;
  };
  // Item0 is in view from the start, so its click fails at the tap itself. Item1 and Item2 need a
  // swipe first, and there the refusal is about scrolling.
  const Case cases[] = {
      {"the touch blocker", true, false, "Shelf/Strip/Item0", "Item0: the tap at its centre would reach the touch blocker Blocker"},
      {"an overlay", false, true, "Shelf/Strip/Item0", "Item0: the tap at its centre would reach the fake advert"},
      {"a blocked swipe", true, false, "Shelf/Strip/Item2", "cannot scroll Shelf: the touch blocker Blocker is on top"},
      {"a swipe under an overlay", false, true, "Shelf/Strip/Item1", "cannot scroll Shelf: the fake advert is on top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks_.clear();
    err_.str("");
    // Has to be set before run(), because the launch hook reads it while it prepares the session.
    blocker_shown_ = c.blocker_shown;
    cover_.up = c.cover_up;
    EXPECT_EQ(run(std::string("click ") + c.path + "\n"), 1);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("test.txt:1: click "), std::string::npos) << "the line is named";
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FLOAT_EQ(strip_x(), 0) << "nothing was swiped";
  }
}

TEST_F(ScriptRunnerTest, DragIsASwipeThroughTheListsOwnSnapping) {
  struct Case {
    const char* script;
    float rests_at;
  };
  // Half a page is 360: a drag of 400 passes it and settles at -720, one of 300 falls back to 0.
  // The optional fifth number is the count of frames the drag takes.
  const Case cases[] = {
      {"drag 0 0 -400 0\n", -720},     // past half a page: the next page
      {"drag 0 0 -300 0 30\n", 0},     // short of half a page: back
      {"drag 0 0 -2000 0 3\n", -1440},  // beyond the last page: the last
      {"drag 0 0 0 -400\n", 0},        // across the list's axis: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    clicks_.clear();
    ASSERT_EQ(run(c.script), 0) << err_.str();
    EXPECT_FLOAT_EQ(strip_x(), c.rests_at);
    EXPECT_TRUE(clicks_.empty()) << "a swipe that began on a button is no click";
  }
  cover_.up = true;
  // Unlike a click, a drag under an overlay is no failure: the script succeeds and the strip just
  // doesn't move.
  ASSERT_EQ(run("drag 0 0 -400 0\n"), 0);
  EXPECT_FLOAT_EQ(strip_x(), 0) << "an overlay that takes the press keeps the whole swipe";
}

TEST_F(ScriptRunnerTest, ExpectFillComparesAnImagesFillAmount) {
  // The second line passes because ~= allows a small difference, here 0.00003, where == would not.
  EXPECT_EQ(run("expect-fill Bar == 0.25\nexpect-fill Bar ~= 0.25003\nexpect-fill Bar < 0.3\n"), 0) << err_.str();
  EXPECT_EQ(run("expect-fill Bar > 0.25\n"), 1);
  EXPECT_NE(err_.str().find("actual 0.25"), std::string::npos) << err_.str();
  // Shelf does exist, so this failure is about its lack of an image and not about an unknown path.
  EXPECT_EQ(run("expect-fill Shelf == 1\n"), 1);
  EXPECT_NE(err_.str().find("Shelf has no image"), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, ExpectPictureNamesTheImagesPicture) {
  EXPECT_EQ(run("expect-picture Bar bar_full\n"), 0) << err_.str();
  EXPECT_EQ(run("expect-picture Bar bar_empty\n"), 1);
  EXPECT_NE(err_.str().find("expected bar_empty, actual bar_full"), std::string::npos) << err_.str();
  EXPECT_EQ(run("expect-picture Shelf bar_full\n"), 1);
  EXPECT_NE(err_.str().find("Shelf has no image"), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, AMovedClockStaysMovedAcrossRestart) {
  const auto real_now = std::chrono::system_clock::now();
  ASSERT_EQ(run("clock -86400\nclock +3600\nrestart\nclock -0.5\nrestart\n"), 0) << err_.str();
  // One entry per launch: 0 at first, then -86400 + 3600 = -82800, then another -0.5. Moves made
  // before a restart are carried over, not started anew.
  EXPECT_EQ(offsets_, (std::vector<double>{0, -82800, -82800.5}));
  const double behind = std::chrono::duration<double>(real_now - runner_->session()->engine().clock().now()).count();
  // The margin covers the time that passed between the two readings of the clock.
  EXPECT_NEAR(behind, 82800.5, 5.0);
}

TEST_F(ScriptRunnerTest, ClockMovesAddingPastTwoCenturiesFail) {
  // Each move of 3000000000 s is within the parser's limit for one line, so the script parses; it
  // is the running total, heading for 9000000000 s, that the runner refuses.
  EXPECT_EQ(run("repeat 3 clock +3000000000\n"), 1);
  EXPECT_NE(err_.str().find("test.txt:1: clock +3000000000: the clock would be moved more than"), std::string::npos)
      << err_.str();
  // The failed script never got to a restart, so the only offset handed to launch is the initial
  // 0.
  EXPECT_EQ(offsets_.back(), 0);
}

}  // namespace
}  // namespace engine::test_support

// [Stations][Feedback] The station feedback never hides other feedback: the
// double-money timer, the power countdown, the no-stamina toast, LEVEL UP! and
// its burst, the "+$" pop-ups, the station's name and the machine keep out of
// each other's way on every station, in every frame
// of a bout that runs double money, empties the stamina bar and levels up,
// at small and huge money. Boxes are the drawn rectangles on the canvas, as
// the animations leave them in that frame.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/boost_timers.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

struct Box {
  float left, bottom, right, top;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top;
}

// The object's own rectangle (its size about its position) on the canvas.
Box box_of(const engine::SceneObject& o, float grow = 0) {
  const engine::Affine2D m = o.world_transform();
  const engine::Vec2 half{o.size().x / 2 + grow, o.size().y / 2 + grow};
  Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::lowest()};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const engine::Vec2 p = m.apply({sx * half.x, sy * half.y});
      b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
    }
  return b;
}

Box merge(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// Every shown image under `root` (itself included), as one box.
std::optional<Box> drawn_box(const engine::SceneObject& root) {
  std::optional<Box> all;
  std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
    if (!o.shown()) return;
    if (o.image() != nullptr && o.image()->enabled) all = all ? merge(*all, box_of(o)) : box_of(o);
    for (std::size_t i = 0; i < o.child_count(); ++i) visit(*o.child(i));
  };
  visit(root);
  return all;
}

enum class Kind { timer, power, toast, level_up, burst, score, title, machine };
constexpr int kKinds = 8;
const char* const kKindNames[kKinds] = {"the double-money timer", "the power countdown", "the no-stamina toast",
                                        "LEVEL UP!",
                                        "a piece of LEVEL UP!'s burst",
                                        "a \"+$\" pop-up",
                                        "the station's name",
                                        "the machine"};

struct Feedback {
  Kind kind;
  Box box;
  std::string path;
};

// Pairs that must never meet. Pop-ups may cover one another (each lands at a
// random place), the burst's pieces one another and LEVEL UP! (they are its
// backdrop), and LEVEL UP!, its burst and the pop-ups are drawn over the
// machine, beside the character, by design.
bool must_not_meet(Kind a, Kind b) {
  if (a == b) return false;
  const auto either = [&](Kind x, Kind y) { return (a == x && b == y) || (a == y && b == x); };
  if (either(Kind::level_up, Kind::burst)) return false;
  const auto over_machine = [](Kind k) { return k == Kind::level_up || k == Kind::burst || k == Kind::score; };
  if ((a == Kind::machine && over_machine(b)) || (b == Kind::machine && over_machine(a))) return false;
  return true;
}

struct StationCase {
  const char* name;
  void (UiManager::*open)();
  const char* safe_area;
  const char* fill_key;
  const char* machine;  // the placed machine copy, or none
  bool taps;
};

const StationCase kStations[] = {
    {"biking", &UiManager::OnCycleCharacter, "CycleCanvas/SafeArea", "FillLevelUi", "Cycle-1(Clone)", false},
    {"dumbbells", &UiManager::UiOnPlayerCharacter, "DumbbellCanvas/SafeArea", "FillLevelPlayer", nullptr, true},
    {"walking", &UiManager::UiOnCycleCharacter, "WalkingTreadmillCanvas/SafeArea", "FillLevelCycle",
     "RunningCycle1(Clone)", false},
    {"pull-down", &UiManager::ONPull, "PullDownCanvas/SafeArea", "FillLevelPullDown", "PullDownMachine1(Clone)", false},
};

class FeedbackBoxes : public GymTest {
 protected:
  std::vector<Feedback> feedback_now(const StationCase& s) {
    std::vector<Feedback> out;
    const auto add = [&](Kind kind, const engine::SceneObject& o, std::optional<Box> box) {
      if (box) out.push_back({kind, *box, o.path()});
    };
    if (engine::SceneObject* indicator = engine().find("DoubleCoinCanvas/SafeArea/Panel/Indicator"))
      add(Kind::timer, *indicator, drawn_box(*indicator));
    // The time screen: its panel, caption and the running item's copy.
    if (engine::SceneObject* time_screen = engine().find("TimeCanvas"); time_screen != nullptr && time_screen->shown())
      add(Kind::power, *time_screen, drawn_box(*time_screen));
    const std::string name_path = std::string(s.safe_area) + "/StationName";
    if (engine::SceneObject* name = engine().find(name_path); name != nullptr && name->shown())
      add(Kind::title, *name, box_of(*name));
    engine().for_each_shown([&](engine::SceneObject& o) {
      if (o.name() == "NoStamina(Clone)") add(Kind::toast, o, box_of(o));
      // LEVEL UP!'s box with its outline, and every other piece of its burst.
      if (o.name() == "StarDust(Clone)") {
        for (std::size_t i = 0; i < o.child_count(); ++i) {
          const engine::SceneObject& piece = *o.child(i);
          if (piece.name() == "Text") add(Kind::level_up, piece, box_of(piece, 4));
          else add(Kind::burst, piece, drawn_box(piece));
        }
        if (o.image() != nullptr && o.image()->enabled) add(Kind::burst, o, box_of(o));
      }
      if (o.parent() != nullptr && (o.parent()->name() == "ScoreImage(Clone)" || o.parent()->name() == "ScoreImagePlayer(Clone)") &&
          o.child_count() == 0 && o.image() != nullptr)
        add(Kind::score, o, box_of(o));
      if (s.machine != nullptr && o.name() == s.machine) add(Kind::machine, o, drawn_box(o));
    });
    return out;
  }

  // Notes the first meeting of each pair of kinds, and which kinds showed.
  void check_frame(const StationCase& s, std::vector<std::string>& meetings, bool seen[kKinds]) {
    const std::vector<Feedback> now = feedback_now(s);
    for (const Feedback& f : now) seen[static_cast<int>(f.kind)] = true;
    for (std::size_t i = 0; i < now.size(); ++i)
      for (std::size_t j = i + 1; j < now.size(); ++j) {
        const Feedback &a = now[i], &b = now[j];
        if (!must_not_meet(a.kind, b.kind) || !a.box.overlaps(b.box)) continue;
        // The first meeting of each pair of kinds is enough to show the fault.
        const std::string pair = std::string(kKindNames[static_cast<int>(a.kind)]) + " meets " +
                                 kKindNames[static_cast<int>(b.kind)];
        if (std::any_of(meetings.begin(), meetings.end(), [&](const std::string& m) { return m.rfind(pair, 0) == 0; }))
          continue;
        std::ostringstream line;
        line << pair << ": " << a.box << " (" << a.path << ") and " << b.box << " (" << b.path << ")";
        meetings.push_back(line.str());
      }
  }
};

TEST_F(FeedbackBoxes, NoFeedbackHidesAnotherOnAnyStation) {
  for (float money : {0.0f, 99999.0f, 123456789.0f})
    for (const StationCase& s : kStations) {
      SCOPED_TRACE(std::string(s.name) + " at $" + std::to_string(static_cast<long long>(money)));
      ui().OnGamingBack();
      frames(1);
      prefs().set_float("Money", money);
      (ui().*s.open)();
      frames(2);
      engine().context().get<BoostTimers>().double_money = 60;
      ui().show_power("Power2");
      std::vector<std::string> meetings;
      bool seen[kKinds] = {};
      // Three bouts under double money and a power: each levels up at its
      // start (the bar one step short of full) and goes on until the stamina
      // bar is empty, with its toast.
      for (int bout = 0; bout < 3; ++bout) {
        prefs().set_float(s.fill_key, 0.999f);
        engine().context().get<BoostTimers>().power = 60;
        for (int frame = 0; frame < 900; ++frame) {
          if (s.taps) {
            if (frame % 6 == 0) press();
            else if (frame % 6 == 1) release();
          } else if (frame == 0) {
            press();
          }
          frames(1);
          check_frame(s, meetings, seen);
        }
        release();
        frames(1);
        // A rest refills the bar for the next bout.
        for (int frame = 0; frame < 700; ++frame) {
          frames(1);
          check_frame(s, meetings, seen);
        }
      }
      // The power ends with the run: the next station starts one of its own.
      engine().context().get<BoostTimers>().power = -1;
      frames(1);
      for (int k = 0; k < kKinds; ++k) {
        if (k == static_cast<int>(Kind::machine) && s.machine == nullptr) continue;
        EXPECT_TRUE(seen[k]) << kKindNames[k] << " never showed: the bout did not reach every state";
      }
      for (const std::string& m : meetings) ADD_FAILURE() << m;
    }
}

}  // namespace
}  // namespace game::testing

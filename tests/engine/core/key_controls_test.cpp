// The key focus: which buttons it reaches, how Tab and the arrows move it,
// and what Enter and Space do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/key_controls.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

class KeyFocus : public CoreTest {
 protected:
  // Two buttons on the top row, one in the middle, and three the focus must
  // pass over: switched off, off the canvas, under a touch blocker.
  void SetUp() override {
    content.add_scene("Gym", {Node("Canvas")
                                  .child(Node("Middle").at(0, 0).size(100, 100).button())
                                  .child(Node("TopRight").at(200, 400).size(100, 100).button())
                                  .child(Node("TopLeft").at(-200, 410).size(100, 100).button())
                                  .child(Node("Locked").at(0, -200).size(100, 100).button(false))
                                  .child(Node("OffCanvas").at(0, 900).size(100, 100).button())
                                  .child(Node("Covered").at(200, -400).size(100, 100).button())
                                  .child(Node("Blocker").at(200, -400).size(300, 300).image(true))});
    start();
    for (const char* name : {"Middle", "TopRight", "TopLeft"})
      node(std::string("Canvas/") + name).button()->add_handler({name, [this, name] { clicks.push_back(name); }});
  }
  void down_up(ControlKey key) {
    keys.key_down(key, *engine, router, nullptr);
    frames(1);
    keys.key_up(key, *engine, router, nullptr);
    frames(1);
  }
  std::string focus() const {
    const SceneObject* f = keys.focused(*engine, nullptr);
    return f != nullptr ? f->name() : "";
  }
  std::vector<std::string> names(const std::vector<SceneObject*>& objects) const {
    std::vector<std::string> out;
    for (const SceneObject* o : objects) out.push_back(o->name());
    return out;
  }

  KeyControls keys;
  TouchRouter router;
  std::vector<std::string> clicks;
};

TEST_F(KeyFocus, ReachesOnlyWhatATapCouldInReadingOrder) {
  // The top row first (centres within a few units read as one row), left to right.
  EXPECT_EQ(names(KeyControls::reachable_buttons(*engine, nullptr)),
            (std::vector<std::string>{"TopLeft", "TopRight", "Middle"}));
}

TEST_F(KeyFocus, TabGoesRoundAndTheArrowsGoToTheNearestThatWay) {
  EXPECT_EQ(focus(), "");
  const struct {
    ControlKey key;
    const char* then;
  } steps[] = {
      {ControlKey::next, "TopLeft"},      // the first key only shows the focus
      {ControlKey::next, "TopRight"},     {ControlKey::next, "Middle"},
      {ControlKey::next, "TopLeft"},      // round again
      {ControlKey::previous, "Middle"},   // and back the other way
      {ControlKey::up, "TopRight"},       // as far aside as TopLeft, but less far up
      {ControlKey::left, "TopLeft"},      {ControlKey::left, "TopLeft"},  // nothing that way: it stays
      {ControlKey::down, "Middle"},
      {ControlKey::down, "Middle"},       // the switched-off and covered ones are passed over
  };
  int step = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++step));
    down_up(s.key);
    EXPECT_EQ(focus(), s.then);
  }
}

TEST_F(KeyFocus, EnterPressesTheFocusedButtonOnlyAndAHiddenOneLosesTheFocus) {
  down_up(ControlKey::press);
  EXPECT_TRUE(clicks.empty()) << "nothing focused, nothing pressed";
  down_up(ControlKey::next);
  down_up(ControlKey::next);
  down_up(ControlKey::press);
  EXPECT_EQ(clicks, (std::vector<std::string>{"TopRight"}));
  node("Canvas/TopRight").set_active(false);
  EXPECT_EQ(focus(), "");
  down_up(ControlKey::press);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(KeyFocus, SpaceAndAWithoutFocusAreATouchOnNoControl) {
  for (const ControlKey key : {ControlKey::touch, ControlKey::confirm}) {
    keys.key_down(key, *engine, router, nullptr);
    frames(3);
    EXPECT_TRUE(engine->input().touch_held());
    EXPECT_EQ(engine->input().selected(), nullptr);
    keys.key_up(key, *engine, router, nullptr);
    frames(1);
    EXPECT_FALSE(engine->input().touch_held());
  }
  EXPECT_TRUE(clicks.empty());
  // With a focus, A presses it instead; Space is still the touch.
  down_up(ControlKey::next);
  down_up(ControlKey::confirm);
  EXPECT_EQ(clicks, (std::vector<std::string>{"TopLeft"}));
  down_up(ControlKey::touch);
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::test_support

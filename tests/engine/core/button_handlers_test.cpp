// Click handlers bound by name in content or added at run time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

using Lines = std::vector<std::string>;

class ButtonHandlers : public CoreTest {
 protected:
  Node canvas_with(const Node& button) {
    Node canvas("Canvas");
    // Two objects carry a Tracer: Panel comes first, and Drawer sits under a hidden parent. The
    // button has none of its own, so a handler without a target must look elsewhere in the scene.
    canvas.child(traced("Panel")).child(Node("Hidden").hidden().child(traced("Drawer"))).child(button);
    return canvas;
  }
  void click_play() {
    // Press and release are queued together at one point, and the frames that follow turn them
    // into a click.
    engine->input().queue_press({0, 0});
    engine->input().queue_release();
    frames(2);
  }
};

// A handler naming only its class calls the instance on the button's own
// object first: each item of a list calls its own behaviour, not the first one.
TEST_F(ButtonHandlers, AHandlerWithoutATargetCallsItsOwnObjectFirst) {
  Node list("List");
  for (const char* name : {"Item0", "Item1", "Item2"})
    list.child(traced(name).button().on_click("", "Tracer", "Ping").at(0, 0).size(50, 50));
  // Panel stands ahead of the list and has a Tracer too, so a search of the scene from the top
  // would answer Panel.Ping instead.
  content.add_scene("Gym", {Node("Canvas").child(traced("Panel")).child(list)});
  start();
  click_play();  // the last item is drawn on top
  EXPECT_EQ(journal.with("Ping"), (Lines{"Item2.Ping@2"}));
}

TEST_F(ButtonHandlers, ContentHandlersRunTheNamedMethodsInOrder) {
  // Drawer is under a hidden object and is still called: a target need not be shown. Returning to
  // Panel for the third call shows that handlers are not grouped by target.
  content.add_scene("Gym", {canvas_with(Node("Play")
                                            .button()
                                            .on_click("Canvas/Panel", "Tracer", "Ping")
                                            .on_click("Canvas/Hidden/Drawer", "Tracer", "Pong")
                                            .on_click("Canvas/Panel", "Tracer", "Pong"))});
  start();
  click_play();
  EXPECT_EQ(journal.with("@"), (Lines{"Panel.Ping@2", "Drawer.Pong@2", "Panel.Pong@2"}));
  EXPECT_EQ(node("Canvas/Play").button()->handlers().front().description, "Tracer.Ping");
}

TEST_F(ButtonHandlers, HandlerWithoutTargetFindsTheClassInTheScene) {
  content.add_scene("Gym", {canvas_with(Node("Play").button().on_click("", "Tracer", "Ping"))});
  start();
  click_play();
  EXPECT_EQ(journal.with("@"), Lines{"Panel.Ping@2"});
}

TEST_F(ButtonHandlers, HandlerOfADestroyedTargetDoesNothing) {
  content.add_scene("Gym", {canvas_with(Node("Play").button().on_click("Canvas/Panel", "Tracer", "Ping"))});
  start();
  engine->destroy(&node("Canvas/Panel"));
  // Lets the destruction finish, so the click meets a handler whose target is gone.
  frames(1);
  click_play();
  EXPECT_TRUE(journal.with("@").empty());
}

TEST_F(ButtonHandlers, RunTimeHandlerAddedTwiceRunsTwice) {
  content.add_scene("Gym", {canvas_with(Node("Play").button().on_click("Canvas/Panel", "Tracer", "Ping"))});
  start();
  Button& play = *node("Canvas/Play").button();
  Tracer& panel = behaviour("Canvas/Panel");
  // Run-time handlers go after those from content, and equal ones are not merged.
  for (int i = 0; i < 2; ++i) play.add_handler({"Panel.Pong", [&panel] { panel.pong(); }});
  click_play();
  EXPECT_EQ(journal.with("@"), (Lines{"Panel.Ping@2", "Panel.Pong@2", "Panel.Pong@2"}));
}

TEST_F(ButtonHandlers, HandlerMayDestroyItsOwnButton) {
  content.add_scene("Gym", {canvas_with(Node("Play").button().on_click("Canvas/Panel", "Tracer", "Ping"))});
  // The hook runs inside Ping, so the button is destroyed while its own handler list is being
  // worked through.
  journal.on("Panel.Ping", [](Behaviour& b) { b.engine().destroy(b.engine().find("Canvas/Play")); });
  start();
  Tracer& panel = behaviour("Canvas/Panel");
  node("Canvas/Play").button()->add_handler({"after", [&panel] { panel.pong(); }});
  click_play();
  EXPECT_EQ(journal.with("@"), (Lines{"Panel.Ping@2", "Panel.Pong@2"})) << "the click finishes its list";
  // By now the frames of the click have run and the destroyed button can no longer be found.
  EXPECT_EQ(engine->find("Canvas/Play"), nullptr);
}

struct BadHandler {
  friend void PrintTo(const BadHandler& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* target;
  const char* class_name;
  const char* method;
  const char* message;  // a part of the error
};

class BadContentHandler : public ButtonHandlers, public ::testing::WithParamInterface<BadHandler> {};

// The exception is caught by hand because its text matters: it has to name both the button and the
// part that is wrong, or a mistake in content would be hard to locate.
TEST_P(BadContentHandler, FailsLoudlyAtLoad) {
  const BadHandler& c = GetParam();
  content.add_scene("Gym", {canvas_with(Node("Play").button().on_click(c.target, c.class_name, c.method))});
  make_engine();
  try {
    engine->load_scene_now(0);
    ADD_FAILURE() << "the load went through";
  } catch (const EngineError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Canvas/Play"), std::string::npos) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  }
}

// A named target is taken strictly. Canvas has no Tracer, and the one on its child Panel does not
// count; nor does a misspelt path fall back to a search of the scene, though that would find
// Panel. Each row's last field is the word the error must contain.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadContentHandler,
    ::testing::Values(BadHandler{"UnknownMethod", "Canvas/Panel", "Tracer", "Pnig", "Pnig"},
                      BadHandler{"UnknownMethodNoTarget", "", "Tracer", "Pnig", "Pnig"},
                      BadHandler{"UnknownClass", "Canvas/Panel", "Tracker", "Ping", "Tracker"},
                      BadHandler{"UnknownClassNoTarget", "", "Tracker", "Ping", "Tracker"},
                      BadHandler{"ClassNotOnTarget", "Canvas", "Tracer", "Ping", "Tracer"},
                      BadHandler{"MissingTarget", "Canvas/Panle", "Tracer", "Ping", "Tracer"}),
    [](const ::testing::TestParamInfo<BadHandler>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test_support

// [Overlays][Input] How a touch is shared among the overlays: the topmost
// layer that wants a press gets it and keeps the touch to its release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_stack.h"
#include "tests/engine/render/fake_layer.h"

namespace engine {
namespace {

TEST(OverlayStack, TheTopmostLayerThatWantsThePressKeepsItsTouch) {
  std::vector<std::string> calls;
  FakeLayer bottom("bottom", CanvasRect::whole_canvas(), calls);
  FakeLayer top("top", {-100, -100, 100, 100}, calls);
  OverlayStack stack;
  stack.add(bottom);
  stack.add(top);

  EXPECT_TRUE(stack.press({0, 0}));
  // The top layer goes away mid-touch: the release is still its own.
  top.up = false;
  EXPECT_TRUE(stack.release({0, 0}));
  EXPECT_TRUE(stack.press({300, 0}));
  EXPECT_TRUE(stack.release({0, 0}));
  bottom.up = false;
  EXPECT_FALSE(stack.press({300, 0}));
  EXPECT_FALSE(stack.release({300, 0})) << "nobody took the press";
  EXPECT_EQ(calls, (std::vector<std::string>{"top press", "top release", "bottom press", "bottom release"}));

  calls.clear();
  bottom.up = top.up = true;
  bottom.takes_back = top.takes_back = true;
  EXPECT_TRUE(stack.back());
  top.takes_back = false;
  EXPECT_TRUE(stack.back());
  bottom.takes_back = false;
  EXPECT_FALSE(stack.back());
  EXPECT_EQ(calls, (std::vector<std::string>{"top back", "bottom back"}));
}

}  // namespace
}  // namespace engine

// [Shop][Store] A price the player cannot pay yet is drawn dim; one that can
// be paid keeps its own colour. The whole dollars held decide, as for a buy.
#include "game/state/pref_keys.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

TEST_F(ShopTest, PricesThePlayerCannotPayAreDim) {
  SelfManager& bike = item(0, "Cycle-2");  // 500
  engine::SceneObject* price = bike.object().child(1);
  ASSERT_NE(price, nullptr);
  ASSERT_EQ(text(price), "500");
  const engine::Color own = price->label()->color;  // as the content gives it, before a frame
  struct Case {
    float money;
    bool dim;
  } cases[] = {{0, true}, {499.99f, true}, {500, false}, {123456789.0f, false}, {10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    prefs().set_float(keys::Money, c.money);
    frames(1);
    if (c.dim) EXPECT_NE(price->label()->color, own);
    else EXPECT_EQ(price->label()->color, own);
  }
}

}  // namespace
}  // namespace game::testing

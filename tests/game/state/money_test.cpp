// The money helper: plain float sums while a float can take the amount, and
// no earning lost once it cannot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/money.h"

namespace {

class NoContent final : public engine::Content {
 public:
  int scene_count() const override { return 0; }
  const engine::ScenePlan* scene(int) const override { return nullptr; }
  const engine::ObjectPlan* find_template(std::string_view) const override { return nullptr; }
  std::shared_ptr<const engine::AnimationController> find_animation(std::string_view) const override { return nullptr; }
  std::optional<engine::Vec2> picture_size(std::string_view) const override { return std::nullopt; }
};

class MoneyTest : public ::testing::Test {
 protected:
  MoneyTest() : engine_(log_, content_) { engine_.set_prefs(&prefs_); }
  float money() const { return prefs_.get_float("Money"); }
  void add(float amount, int times) {
    for (int i = 0; i < times; ++i) game::add_money(engine_, amount);
  }

  engine::Log log_;
  NoContent content_;
  engine::PreferenceStore prefs_;
  engine::Engine engine_;
};

// Where every addition moves the money, the result is the plain float sum,
// bit for bit, rounding included (the saved games' balances depend on it).
TEST_F(MoneyTest, BelowTheLimitsEverySumIsThePlainFloatSum) {
  struct Case {
    float start, amount;
    int times;
  };
  const Case cases[] = {{0, 0.025f, 5000},       {0, 0.08f, 3000},      {0, 0.05f, 777},     {0, 1.0f, 100},
                        {499.9f, 0.025f, 10},    {300000, 0.025f, 50},  {524287.5f, 0.025f, 1}, {2000000, 0.08f, 20},
                        {0.75f, -0.25f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount << " x " << c.times);
    prefs_.set_float("Money", c.start);
    float plain = c.start;
    for (int i = 0; i < c.times; ++i) {
      plain += c.amount;
      game::add_money(engine_, c.amount);
      ASSERT_EQ(money(), plain) << "after " << i + 1;
    }
    EXPECT_EQ(game::carried_money(engine_), 0.0);
  }
}

// From 524,288 a float cannot take +0.025, from 2,097,152 not +0.08: the
// helper carries those additions and pays them once they move the money.
TEST_F(MoneyTest, AdditionsAFloatCannotHoldAreCarriedAndPaid) {
  struct Case {
    float start, amount;
    int times;
    double earned;
  };
  const Case cases[] = {{524288, 0.025f, 3600, 90},  {1048576, 0.025f, 3600, 90}, {2097152, 0.08f, 1000, 80},
                        {2097152, 0.025f, 4000, 100}, {33554432, 0.05f, 6000, 300}, {33554432, 0.5f, 700, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount << " x " << c.times);
    prefs_.set_float("Money", c.start);
    ASSERT_EQ(c.start + c.amount, c.start) << "the case must start where a plain sum earns nothing";
    add(c.amount, c.times);
    const double paid = static_cast<double>(money()) - c.start;
    // Paid and still carried make what was earned (to the float precision of the amounts).
    EXPECT_NEAR(paid + game::carried_money(engine_), c.earned, c.earned * 1e-5);
    // What is still carried stays below one step of the money.
    const float step = std::nextafter(money(), 1e30f) - money();
    EXPECT_LT(std::abs(game::carried_money(engine_)), step);
    // Leave the next case without a carry.
    game::add_money(engine_, static_cast<float>(-game::carried_money(engine_)));
    ASSERT_EQ(game::carried_money(engine_), 0.0);
  }
}

// Where a plain float sum rounds up (a drip dollar at 16,777,216 is a tie)
// it stays the float sum; where it would round the dollar away, the dollar
// is carried: a payout never comes to less than it earned.
TEST_F(MoneyTest, ADripNeverPaysLessThanItEarned) {
  prefs_.set_float("Money", 16777216);
  add(1.0f, 100);
  EXPECT_GE(static_cast<double>(money()) - 16777216 + game::carried_money(engine_), 100.0);
}

TEST_F(MoneyTest, APriceIsAPlainSubtractionAndLeavesTheCarry) {
  prefs_.set_float("Money", 524288);
  game::add_money(engine_, 0.025f);
  ASSERT_EQ(money(), 524288.0f);
  ASSERT_NE(game::carried_money(engine_), 0.0);
  game::spend_money(engine_, 500);
  EXPECT_EQ(money(), 523788.0f);
  EXPECT_NEAR(game::carried_money(engine_), 0.025, 1e-9);
  prefs_.set_float("Money", 500.75f);
  game::spend_money(engine_, 500);
  EXPECT_EQ(money(), 500.75f - 500.0f);
}

}  // namespace

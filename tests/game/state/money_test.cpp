// The money helper: plain float sums while a float can show the amount, and
// Money following what was earned once it cannot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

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
                        {499.9f, 0.025f, 10},    {300000, 0.025f, 50},  {524287.5f, 0.025f, 1}, {524000, 0.08f, 20},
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

// From 524,288 a float cannot take +0.025, between 1,048,576 and 2,097,152
// a plain sum pays 0.125 for each +0.08, from 16,777,216 a drip dollar is a
// tie and an odd lump rounds: the helper keeps books there, and Money stays
// the float nearest to what was earned.
TEST_F(MoneyTest, WhereAFloatCannotShowTheAmountMoneyFollowsWhatWasEarned) {
  struct Case {
    float start, amount;
    int times;
    double earned;
  };
  const Case cases[] = {{524288, 0.025f, 3600, 90},      {1048576, 0.025f, 3600, 90}, {2097152, 0.08f, 1000, 80},
                        {2097152, 0.025f, 4000, 100},    {33554432, 0.05f, 6000, 300}, {33554432, 0.5f, 700, 350},
                        {16777216, 1.0f, 100, 100},      {16777216, 1.0f, 99, 99},    {1e9f, 0.025f, 1320, 33},
                        {67108864, 1.0f, 1000, 1000},    {1500000, 0.08f, 1000, 80},  {16777216, 63.0f, 7, 441},
                        {600000, 0.05f, 2000, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount << " x " << c.times);
    prefs_.set_float("Money", c.start);
    add(c.amount, c.times);
    const float step = std::nextafter(money(), 1e30f) - money();
    const double paid = static_cast<double>(money()) - c.start;
    // Paid and still carried make what was earned (to the float precision of the amounts).
    EXPECT_NEAR(paid + game::carried_money(engine_), c.earned, c.earned * 1e-5);
    // Money is the nearest float to what was earned: what is carried is at most half a step.
    EXPECT_LE(std::abs(game::carried_money(engine_)), step / 2);
  }
}

// The audit's case: a $100 drip from $16,777,216 paid $132, each tie
// rounding up to an even float and the excess never taken back.
TEST_F(MoneyTest, ADripAtTiesPaysWhatItEarned) {
  prefs_.set_float("Money", 16777216);
  add(1.0f, 100);
  EXPECT_EQ(money(), 16777316.0f);
  EXPECT_EQ(game::carried_money(engine_), 0.0);
}

// A price paid, or Money written by anything else, ends the carry: it
// belonged to the money it was taken against.
TEST_F(MoneyTest, APurchaseOrAnyOtherWriteOfMoneyClearsTheCarry) {
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"a price paid", [this] { game::spend_money(engine_, 500); }},
      {"money set", [this] { prefs_.set_float("Money", 2000); }},
      {"money deleted", [this] { prefs_.delete_key("Money"); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    prefs_.set_float("Money", 524288);
    game::add_money(engine_, 0.025f);
    ASSERT_EQ(money(), 524288.0f);
    ASSERT_EQ(game::carried_money(engine_), static_cast<double>(0.025f));
    write();
    const float after = money();
    EXPECT_EQ(game::carried_money(engine_), 0.0);
    EXPECT_FALSE(prefs_.has_key("MoneyCarry") && game::carried_money(engine_) != 0.0);
    game::add_money(engine_, 1.0f);
    EXPECT_EQ(money(), after + 1.0f) << "no leftover carry applied after the write";
  }
  prefs_.set_float("Money", 500.75f);
  game::spend_money(engine_, 500);
  EXPECT_EQ(money(), 500.75f - 500.0f);
}

// The carry is saved beside Money: a new run on the same save (a new engine,
// a fresh process context) carries on exactly where the last one stopped.
TEST_F(MoneyTest, TheCarrySurvivesANewRunBitForBit) {
  prefs_.set_float("Money", 1e9f);
  add(0.025f, 440);
  const double carried = game::carried_money(engine_);
  ASSERT_NE(carried, 0.0);
  ASSERT_TRUE(prefs_.has_key("MoneyCarry"));
  {
    engine::Engine next_run(log_, content_);
    next_run.set_prefs(&prefs_);
    EXPECT_EQ(game::carried_money(next_run), carried);
    for (int i = 0; i < 880; ++i) game::add_money(next_run, 0.025f);
  }
  const float with_quit = money();
  prefs_.set_float("Money", 1e9f);
  add(0.025f, 1320);
  EXPECT_EQ(money(), with_quit);
  EXPECT_EQ(money(), 1000000064.0f);
}

// A saved carry that cannot be right is refused and loses nothing else:
// Money stays and earning goes on from it.
TEST_F(MoneyTest, ASavedCarryThatCannotBeRightIsIgnored) {
  const char* texts[] = {"nan 1000000000", "inf 1000000000", "-inf 1000000000", "1e300 1000000000", "70 1000000000",
                         "12.5", "12.5 1000000000 7", "twelve 1000000000", "12.5 999999936", ""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    prefs_.set_float("Money", 1e9f);
    prefs_.set_string("MoneyCarry", text);
    engine::Engine next_run(log_, content_);
    next_run.set_prefs(&prefs_);
    EXPECT_EQ(game::carried_money(next_run), 0.0);
    game::add_money(next_run, 0.025f);
    EXPECT_EQ(money(), 1e9f);
    EXPECT_NEAR(game::carried_money(next_run), 0.025, 1e-6);
  }
  // One that can be right is taken.
  prefs_.set_string("MoneyCarry", "31.5 1000000000");
  engine::Engine next_run(log_, content_);
  next_run.set_prefs(&prefs_);
  EXPECT_EQ(game::carried_money(next_run), 31.5);
  game::add_money(next_run, 1.0f);
  EXPECT_EQ(money(), 1000000064.0f);
  EXPECT_EQ(game::carried_money(next_run), -31.5);
}

// One rule for every store: whole dollars buy, cents never tip a price over.
TEST(CanAfford, WholeDollarsOnly) {
  struct Case {
    float money;
    int price;
    bool buys;
  };
  const Case cases[] = {
      {500.0f, 500, true},   {499.9f, 500, false}, {500.9f, 501, false},
      {1000.0f, 1000, true}, {0.0f, 0, true},      {3.4e38f, 2147483647, true},  // beyond any int: no overflow
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::can_afford(c.money, c.price), c.buys) << "$" << c.money << " for " << c.price;
}

}  // namespace

// [Stations][BodyTiers] The station levels pick the pictures of the legs, arms
// and torso on every station screen.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/state/roster.h"
#include "game/stations/station.h"
#include "game/state/pref_keys.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

using Images = std::vector<engine::SceneObject*>;
using Pictures = std::vector<std::string>;

// Joins kind, tier and part into a picture name: named("legs", 2, {"thigh_l"}) gives
// "legs_t2_thigh_l". The order of parts is kept and matters, because the tests compare names with
// images index by index.
Pictures named(const std::string& kind, int tier, std::initializer_list<const char*> parts) {
  Pictures out;
  for (const char* part : parts) out.push_back(kind + "_t" + std::to_string(tier) + "_" + part);
  return out;
}
// What each update's images show in tier t, image by image, as the picture catalogue names them.
Pictures legs(int t) { return named("legs", t, {"thigh_l", "thigh_r", "shin_l", "shin_r", "foot_l", "foot_r"}); }
Pictures walk(int t) {
  return named("walk", t, {"thigh_near", "thigh_far", "shin_near", "shin_far", "foot_near", "foot_far"});
}
Pictures arms(int t) { return named("arms", t, {"fore_l", "fore_r", "upper_l", "upper_r"}); }
// The biking screen mixes two sets: forearms of its own and the upper arms shared with the other
// screens. In tier 2 entries 0 and 1 are "bikearms_t2_fore_l" and "bikearms_t2_fore_r", entries 2
// and 3 "arms_t2_upper_l" and "arms_t2_upper_r".
Pictures bike_arms(int t) {
  Pictures p = named("bikearms", t, {"fore_l", "fore_r"});
  for (auto& upper : named("arms", t, {"upper_l", "upper_r"})) p.push_back(upper);
  return p;
}
Pictures torso(int t) { return named("torso", t, {"body", "shirt"}); }
// The biking and walking characters are seen from the side.
Pictures side_torso(int t) { return named("torso_side", t, {"body", "shirt"}); }

// Every station controller running, as after the player has opened each screen once.
class BodyTierTest : public GymTest {
 protected:
  void SetUp() override {
    GymTest::SetUp();
    open_every_screen();
    for (Station s : {Station::biking, Station::dumbbell, Station::walking, Station::pulldown})
      prefs().set_string(constants_of(s).marker_key, constants_of(s).marker_value);
  }
  // Puts all four stations on one level, then runs a frame; until then the images still show the
  // old tier. The list holds pointers because an initializer list cannot hold references.
  void set_levels(int level) {
    for (const engine::PrefKey* key : {&keys::BikingLevel, &keys::DumbbellLevel, &keys::WalkingLevel, &keys::PullDownLevel})
      prefs().set_int(*key, level);
    frames(1);  // the level watches run the updates in this frame
  }

 public:
  // These accessors are public because the lambdas in all_updates and the free function looks_of
  // reach the controllers from outside the class.
  UiManager& u() { return ui(); }
  PlayerManager& d() { return controller<PlayerManager>(); }
  CycleRunningManager& w() { return controller<CycleRunningManager>(); }
  PullDownMachineManager& p() { return controller<PullDownMachineManager>(); }
  // Needs an object that has an image; neither pointer is tested here.
  static std::string picture(const engine::SceneObject* o) { return o->image()->picture; }
};

// Ties the images one update changes to the pictures they should show. The images are fetched
// through a function, not stored, so a test that loads the scene again gets the new objects. Both
// sides must list the parts in the same order.
struct Update {
  const char* name;
  std::function<Images(BodyTierTest&)> images;
  Pictures (*pictures)(int tier);
};

// Four screens with three updates each. The dumbbell and pull-down levels show on all four
// screens, the biking level on three, and the walking level only on the walking screen, which has
// legs of its own seen from the side. The position of a row is also its index in looks_of, so both
// must come from this same list.
std::vector<Update> all_updates() {
  return {
      {"UiManager.cycleUpdate",
       [](BodyTierTest& f) {
         auto& c = f.u();
         return Images{c.Characterbig.get(), c.Characterbig1.get(), c.Characterbig2.get(), c.Characterbig3.get(),
                       c.Characterbig4.get(), c.Characterbig5.get()};
       },
       legs},
      {"UiManager.dumbbellUpdate",
       [](BodyTierTest& f) {
         auto& c = f.u();
         return Images{c.CharacterHand.get(), c.CharacterHand1.get(), c.CharacterHand2.get(), c.CharacterHand3.get()};
       },
       bike_arms},
      {"UiManager.pulldownUpdate",
       [](BodyTierTest& f) { return Images{f.u().CharacterBody.get(), f.u().CharacterTshirt.get()}; }, side_torso},
      {"PlayerManager.dumbbellUpdate",
       [](BodyTierTest& f) {
         auto& c = f.d();
         return Images{c.Playerbig.get(), c.Playerbig1.get(), c.Playerbig2.get(), c.Playerbig3.get()};
       },
       arms},
      {"PlayerManager.cycleUpdate",
       [](BodyTierTest& f) {
         auto& c = f.d();
         return Images{c.PlayerOnLeg.get(), c.PlayerOnLeg1.get(), c.PlayerOnLeg2.get(), c.PlayerOnLeg3.get(),
                       c.PlayerOnLeg4.get(), c.PlayerOnLeg5.get()};
       },
       legs},
      {"PlayerManager.pullDwnUpdate",
       [](BodyTierTest& f) { return Images{f.d().PlayerBody.get(), f.d().PlayerTshirt.get()}; }, torso},
      {"CycleRunningManager.walkingUpdate",
       [](BodyTierTest& f) {
         auto& c = f.w();
         return Images{c.CharacterCyclebig.get(), c.CharacterCyclebig1.get(), c.CharacterCyclebig2.get(),
                       c.CharacterCyclebig3.get(), c.CharacterCyclebig4.get(), c.CharacterCyclebig5.get()};
       },
       walk},
      {"CycleRunningManager.dumbbellUpdate",
       [](BodyTierTest& f) {
         auto& c = f.w();
         return Images{c.CharacterCycleHand.get(), c.CharacterCycleHand1.get(), c.CharacterCycleHand2.get(),
                       c.CharacterCycleHand3.get()};
       },
       arms},
      {"CycleRunningManager.pulldownUpdate",
       [](BodyTierTest& f) { return Images{f.w().CharacterCycleBody.get(), f.w().CharacterCycleTShirt.get()}; },
       side_torso},
      {"PullDownMachineManager.pullDownManage",
       [](BodyTierTest& f) { return Images{f.p().CharacterPullDownbig.get(), f.p().CharacterPullDownbig1.get()}; },
       torso},
      {"PullDownMachineManager.dumbbellManage",
       [](BodyTierTest& f) {
         auto& c = f.p();
         return Images{c.CharacterPullDownHand.get(), c.CharacterPullDownHand1.get(), c.CharacterPullDownHand2.get(),
                       c.CharacterPullDownHand3.get()};
       },
       arms},
      {"PullDownMachineManager.cyclManage",
       [](BodyTierTest& f) {
         auto& c = f.p();
         return Images{c.CharacterPullDownLeg.get(), c.CharacterPullDownLeg1.get(), c.CharacterPullDownLeg2.get(),
                       c.CharacterPullDownLeg3.get(), c.CharacterPullDownLeg4.get(), c.CharacterPullDownLeg5.get()};
       },
       legs},
  };
}

// What an image shows: its picture, size and place.
struct Look {
  std::string picture;
  engine::Vec2 size;
  engine::Vec3 at;
  bool operator==(const Look&) const = default;
};
// Lets a failed comparison print readable looks. The z of the place is compared but not printed.
std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << l.picture << " " << l.size.x << "x" << l.size.y << " at " << l.at.x << "," << l.at.y;
}
Look look_of(const engine::SceneObject* o) { return {o->image()->picture, o->size(), o->local_position()}; }

// Every update's images, as they look now.
std::vector<std::vector<Look>> looks_of(BodyTierTest& f) {
  // The outer index is the row in all_updates, the inner one the image in that row. Looks are
  // copied values, so a snapshot stays as it was while the images change afterwards.
  std::vector<std::vector<Look>> out;
  for (const Update& update : all_updates()) {
    out.emplace_back();
    for (engine::SceneObject* image : update.images(f)) out.back().push_back(look_of(image));
  }
  return out;
}

// A level step on all four stations; tier 0 means the scene's own pictures,
// sizes and places, as the fixture's first (level 1) start showed them: the
// pictures of tier 1.
struct Step {
  // GoogleTest finds this by argument type and prints the step's name in place of the raw bytes of
  // the struct.
  friend void PrintTo(const Step& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int from, to;
  int tier;
};

// BodyTierTest already brings in the test base class, so only the parameter interface is added
// here, not TestWithParam, which would bring in a second one.
class BodyTierStepTest : public BodyTierTest, public ::testing::WithParamInterface<Step> {};

TEST_P(BodyTierStepTest, EveryUpdateShowsTheTierOfItsLevel) {
  const Step& step = GetParam();
  // Must be taken before the first level change, while the images still look as the scene made
  // them.
  const auto scene_looks = looks_of(*this);
  set_levels(step.from);
  const auto updates = all_updates();
  for (const Update& update : updates)
    for (engine::SceneObject* image : update.images(*this)) {
      // Stops the test before a null image is used on the next line.
      ASSERT_NE(image, nullptr) << update.name;
      image->set_size({1, 1});  // so a resize shows, and so does its absence
    }
  set_levels(step.to);
  for (std::size_t u = 0; u < updates.size(); ++u) {
    const Update& update = updates[u];
    SCOPED_TRACE(update.name);
    const Images images = update.images(*this);
    const Pictures want = update.pictures(step.tier == 0 ? 1 : step.tier);
    // An ASSERT, since the loop below indexes want by the position in images.
    ASSERT_EQ(images.size(), want.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
      SCOPED_TRACE("image " + std::to_string(i));
      // Back below tier 1 the size and place must be the scene's own again, so a leftover 1x1
      // fails. For tiers 1 to 7 only picture and size are compared here, because some tiers move
      // the thighs; the tests further down check those places.
      if (step.tier == 0) {
        EXPECT_EQ(look_of(images[i]), scene_looks[u][i]);
        EXPECT_EQ(picture(images[i]), want[i]);
      } else {
        EXPECT_EQ(picture(images[i]), want[i]);
        // The size must be the catalogue's for that picture. The optional is read directly, so the
        // catalogue has to know every expected name.
        EXPECT_EQ(images[i]->size(), *engine().content().picture_size(want[i]));
      }
    }
  }
}

// Tiers start at levels 6, 11, 16, 21, 31, 41 and 51, and the last has no upper end. Most steps go
// from the last level of one band to the first of the next, such as 30 to 31 for tier 5. In each
// step "from" lies in another tier than "to", so the images have something to change.
INSTANTIATE_TEST_SUITE_P(Bands, BodyTierStepTest,
                         ::testing::Values(Step{"Level5ShowsTheScenePictures", 25, 5, 0},
                                           Step{"BackToLevel1AfterTier7", 51, 1, 0},
                                           Step{"Level6IsTier1", 25, 6, 1},
                                           Step{"From10To11", 10, 11, 2},
                                           Step{"From15To16", 15, 16, 3},
                                           Step{"From20To21", 20, 21, 4},
                                           Step{"From30To31", 30, 31, 5},
                                           Step{"From40To41", 40, 41, 6},
                                           Step{"From50To51", 50, 51, 7},
                                           Step{"Level500IsTier7Everywhere", 40, 500, 7},
                                           Step{"Level501StaysTier7Everywhere", 40, 501, 7},
                                           Step{"TheHighestLevelStaysTier7", 40, INT32_MAX, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level watches are process-wide: after going home and back they have
// seen the levels already, so only the screens' own set-up can show the tiers.
TEST_F(BodyTierTest, EveryScreenShowsItsTiersWhenItSetsUpAfterASceneLoad) {
  // Level 25 lies in the band from 21 to 30, hence the tier 4 pictures expected below. Setting it
  // before the scene loads lets the watches use up the change, so they cannot be what updates the
  // new screens.
  set_levels(25);
  engine().load_scene(0);
  frames(1);
  engine().load_scene(1);
  frames(1);
  open_every_screen();
  for (const Update& update : all_updates()) {
    SCOPED_TRACE(update.name);
    const Pictures want = update.pictures(4);
    const Images images = update.images(*this);
    for (std::size_t i = 0; i < images.size(); ++i) EXPECT_EQ(picture(images[i]), want[i]) << "image " << i;
  }
}

// The levels go back to 1 when a character is complete; the next one starts
// with the scene's own body, not the last one's tier 7.
TEST_F(BodyTierTest, TheNextCharacterStartsWithTheScenesBody) {
  const auto scene_looks = looks_of(*this);
  // No row of all_updates covers the dumbbell screen's lower legs, so their places are saved on
  // their own.
  const auto dumbbell_lower_legs = std::pair{d().Player->child(0)->local_position(), d().Player->child(1)->local_position()};
  set_levels(51);
  // With all stations marked cleared for the first character, checkForFin moves on to the next
  // one. The frame after it lets the images follow the levels.
  for (Station s : kAllStations)
    prefs().set_string(completion_key(kAndrew, constants_of(s).station_word, 50), "isCleared");
  ui().checkForFin();
  EXPECT_EQ(prefs().get_string(keys::CharacterInPlay), kCharlie);
  frames(1);
  EXPECT_EQ(looks_of(*this), scene_looks);
  EXPECT_EQ(d().Player->child(0)->local_position(), dumbbell_lower_legs.first);
  EXPECT_EQ(d().Player->child(1)->local_position(), dumbbell_lower_legs.second);
}

TEST_F(BodyTierTest, DumbbellLegsArePlacedInTier1AndKeptLater) {
  PlayerManager& c = d();
  // Moves both thighs away first, so finding them at the tier 1 places proves that the update put
  // them there.
  for (auto* h : {&c.PlayerOnLeg, &c.PlayerOnLeg1}) (*h)->set_local_position({0, 0, 0});
  prefs().set_int(keys::BikingLevel, 6);
  frames(1);
  EXPECT_EQ(c.PlayerOnLeg->local_position(), (engine::Vec3{-23.5f, -209, 0}));
  EXPECT_EQ(c.PlayerOnLeg1->local_position(), (engine::Vec3{27.5f, -209, 0}));
  // Later tiers place nothing: a moved thigh stays where it was put.
  c.PlayerOnLeg->set_local_position({1, 2, 0});
  for (int level : {11, 51}) {
    SCOPED_TRACE(level);
    prefs().set_int(keys::BikingLevel, level);
    frames(1);
    // The new picture shows that the update did run, so the unchanged places below are its choice
    // and not a missed update. Level 11 is tier 2 and level 51 tier 7; entry 0 is the left thigh.
    EXPECT_EQ(picture(c.PlayerOnLeg.get()), legs(level == 11 ? 2 : 7)[0]);
    EXPECT_EQ(c.PlayerOnLeg->local_position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(c.PlayerOnLeg1->local_position(), (engine::Vec3{27.5f, -209, 0}));
  }
}

TEST_F(BodyTierTest, EveryArmTierPutsTheDumbbellLowerLegsBack) {
  engine::SceneObject* player = d().Player.get();
  // One level each from tiers 1, 5 and 7. The legs are moved away before each, so every one of
  // these updates has to place them again, unlike the thighs, which only tier 1 places.
  for (int level : {6, 31, 600}) {
    SCOPED_TRACE(level);
    player->child(0)->set_local_position({0, 0, 0});
    player->child(1)->set_local_position({0, 0, 0});
    prefs().set_int(keys::DumbbellLevel, level);
    frames(1);
    EXPECT_EQ(player->child(0)->local_position(), (engine::Vec3{-35, -260, 0}));
    EXPECT_EQ(player->child(1)->local_position(), (engine::Vec3{36, -260, 0}));
  }
}

// The walking thighs by tier; `keep` marks a thigh the tier leaves where it was.
TEST_F(BodyTierTest, WalkingThighsArePlacedByTier) {
  // Serves both as the place the thighs are moved to and as the mark in the table. It must differ
  // from every x a tier sets, or a placed thigh could pass for an untouched one.
  const float keep = 99;
  struct Case {
    int level;
    float near_x, far_x;
  } cases[] = {{6, keep, keep},   {11, -5.3f, 7.1f}, {16, keep, 4.3f}, {21, -0.6f, 0.6f},
               {31, -2.5f, 2.5f}, {41, -2.5f, 2.5f}, {51, -2.5f, 2.5f}, {900, -2.5f, 2.5f}};
  CycleRunningManager& c = w();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    // Without this reset a kept thigh would stand where the tier before it had put it, and the
    // table could not tell the two apart.
    c.CharacterCyclebig->set_local_position({keep, keep, 0});
    c.CharacterCyclebig1->set_local_position({keep, keep, 0});
    prefs().set_int(keys::WalkingLevel, k.level);
    frames(1);
    // Turns a table entry into a full place: keep gives the untouched (99, 99, 0), while 4.3 gives
    // (4.3, -194, 0). All placed thighs share the same height.
    auto at = [&](float x) { return x == keep ? engine::Vec3{keep, keep, 0} : engine::Vec3{x, -194, 0}; };
    EXPECT_EQ(c.CharacterCyclebig->local_position(), at(k.near_x));
    EXPECT_EQ(c.CharacterCyclebig1->local_position(), at(k.far_x));
  }
}

// The same tier 3 rule without a reset in between: going from level 11 to 16, the far thigh moves
// from 7.1 to 4.3 and the near one stays at tier 2's -5.3.
TEST_F(BodyTierTest, WalkingTier3KeepsTheNearThighWhereTier2PutIt) {
  CycleRunningManager& c = w();
  prefs().set_int(keys::WalkingLevel, 11);
  frames(1);
  prefs().set_int(keys::WalkingLevel, 16);
  frames(1);
  EXPECT_EQ(c.CharacterCyclebig->local_position(), (engine::Vec3{-5.3f, -194, 0}));
  EXPECT_EQ(c.CharacterCyclebig1->local_position(), (engine::Vec3{4.3f, -194, 0}));
}

// The record key of the tier holds the slot named by the family's last slot object.
TEST_F(BodyTierTest, RecordKeyHoldsTheLastImagesSlot) {
  // The digit ending each record key is the tier of the row's level: 6 gives 1, 16 gives 3, 25
  // gives 4 and 700 gives 7.
  struct Case {
    const engine::PrefKey& level_key;
    int level;
    const char* record_key;
    std::function<engine::SceneObject*(BodyTierTest&)> last_slot;
  } cases[] = {
      {keys::BikingLevel, 6, "currentChar1", [](BodyTierTest& f) { return f.u().Character->child(1)->child(0); }},
      {keys::WalkingLevel, 16, "currentCycle3", [](BodyTierTest& f) { return f.w().CyclePlayer->child(1)->child(1); }},
      {keys::DumbbellLevel, 25, "currentPlayer4", [](BodyTierTest& f) { return f.d().Player->child(5); }},
      {keys::PullDownLevel, 700, "currentPullDown7", [](BodyTierTest& f) { return f.p().PullDownPlayer->child(3); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.record_key);
    // Starts from a value that is no slot, so a key left unwritten fails the comparison.
    prefs().set_int(k.record_key, -1);
    prefs().set_int(k.level_key, k.level);
    frames(1);
    // The number is compared as text with the object's name, so these slot objects must be named
    // by plain decimal numbers.
    EXPECT_EQ(std::to_string(prefs().get_int(k.record_key)), k.last_slot(*this)->name());
  }
  // A level below tier 1 writes no record key.
  prefs().set_int("currentChar1", -1);
  // The loop left the biking level at 6, so 5 is a real change that leaves tier 1.
  prefs().set_int(keys::BikingLevel, 5);
  frames(1);
  EXPECT_EQ(prefs().get_int("currentChar1"), -1);
}

TEST_F(BodyTierTest, RaisingDumbbellsChangesTheArmsOnEveryRunningStation) {
  // Level 10 is the top of tier 1 for all four stations, so the single step to 11 takes only the
  // arms to tier 2.
  set_levels(10);
  prefs().set_int(keys::DumbbellLevel, 11);
  frames(1);
  EXPECT_EQ(picture(u().CharacterHand.get()), "bikearms_t2_fore_l");
  EXPECT_EQ(picture(u().CharacterHand1.get()), "bikearms_t2_fore_r");
  EXPECT_EQ(picture(u().CharacterHand2.get()), "arms_t2_upper_l");
  for (engine::SceneObject* arm : {d().Playerbig.get(), w().CharacterCycleHand.get(), p().CharacterPullDownHand.get()})
    EXPECT_EQ(picture(arm), "arms_t2_fore_l") << arm->name();
  // The other body parts stay as they were.
  EXPECT_EQ(picture(u().Characterbig.get()), "legs_t1_thigh_l");
  EXPECT_EQ(picture(p().CharacterPullDownbig.get()), "torso_t1_body");
}

// Slots are read from the slot objects' names every time.
TEST_F(BodyTierTest, SlotsFollowTheSlotObjectsNames) {
  engine::SceneObject* character = u().Character.get();
  // A slot is an index into the tier's six leg pictures, counted from 0, so "1" picks the right
  // thigh and "6" is one past the last foot.
  character->child(5)->set_name("1");  // Characterbig now shows the right thigh
  character->child(6)->set_name("thigh");  // not a number: Characterbig1 keeps its picture
  character->child(0)->set_name("6");  // past the end of the list: Characterbig2 keeps its picture
  prefs().set_int(keys::BikingLevel, 11);
  frames(1);
  // Level 11 is tier 2. Images with a usable slot show a t2 picture, while the two with a bad name
  // keep the scene's t1 picture. Characterbig3, whose slot was not touched, shows that one bad
  // slot does not stop the rest.
  EXPECT_EQ(picture(u().Characterbig.get()), "legs_t2_thigh_r");
  EXPECT_EQ(picture(u().Characterbig1.get()), "legs_t1_thigh_r");
  EXPECT_EQ(picture(u().Characterbig2.get()), "legs_t1_shin_l");
  EXPECT_EQ(picture(u().Characterbig3.get()), "legs_t2_shin_r");
}

// Content without the family's reference object: every screen's update of that family changes nothing.
TEST_F(BodyTierTest, MissingReferenceObjectChangesNothing) {
  // Empties the handle that the torso updates of all four screens depend on, not only the
  // pull-down screen's own.
  p().PullDownPlayer = {};
  prefs().set_int(keys::PullDownLevel, 21);
  // Raised in the same frame as a control: the legs reach tier 4, so the torsos stay at tier 1
  // because of the missing object and not because no update ran.
  prefs().set_int(keys::BikingLevel, 21);
  frames(1);
  EXPECT_EQ(picture(u().CharacterBody.get()), "torso_side_t1_body");
  EXPECT_EQ(picture(w().CharacterCycleTShirt.get()), "torso_side_t1_shirt");
  EXPECT_EQ(picture(d().PlayerTshirt.get()), "torso_t1_shirt");
  EXPECT_EQ(picture(p().CharacterPullDownbig.get()), "torso_t1_body");
  EXPECT_EQ(picture(u().Characterbig.get()), "legs_t4_thigh_l");  // other families still apply
}

}  // namespace
}  // namespace game::testing

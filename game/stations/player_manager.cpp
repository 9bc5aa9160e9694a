/*
 * Runs the dumbbell screen, where taps drive a chain of lifts. The lift state is not stored but
 * read back from the name of the animator's controller, and move_to changes it by assigning a copy
 * of another controller. A tap picks the next state in on_lift, Onclickwaiter carries the chain on
 * 0.1 s later, and timed tasks bring body and face back to rest. Body pictures follow the
 * dumbbell, biking and pull-down levels for arms, legs and torso.
 */
#include "game/stations/player_manager.h"

#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/body_tiers.h"
#include "game/stations/character_looks.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

namespace {
struct PlayerManagerWatches {
  int dmblPrfInt = 0, cyclPrfInt = 0, pulldwnPrfInt = 0;
};

// The lifting controllers: L0 is "CharacterPotrait", Ln is "CharacterPotrait n".
std::string lift_controller(int state) {
  return state == 0 ? "CharacterPotrait" : "CharacterPotrait " + std::to_string(state);
}
}  // namespace

void PlayerManager::describe(engine::TypeBuilder<PlayerManager>& t) {
  using P = PlayerManager;
  for (auto [name, member] : {std::pair{"Player", &P::Player}, {"StaminaProcessPlayer", &P::StaminaProcessPlayer},
                              {"LevelProcessPlayer", &P::LevelProcessPlayer}, {"MoneyPlayerScore", &P::MoneyPlayerScore},
                              {"leveltextPlayer", &P::leveltextPlayer}, {"EyePlayer", &P::EyePlayer},
                              {"MouthPlayer", &P::MouthPlayer}, {"FingerPlayer", &P::FingerPlayer},
                              {"Playerbig2", &P::Playerbig2}, {"BgPlayer", &P::BgPlayer}})
    t.object(name, member);
  for (auto [name, member] : {std::pair{"EyeUpPlayer", &P::EyeUpPlayer}, {"EyeDownPlayer", &P::EyeDownPlayer},
                              {"MouthUpPlayer", &P::MouthUpPlayer}, {"MouthDownPlayer", &P::MouthDownPlayer}})
    t.picture(name, member);
  describe_station_common(t);
  t.pictures("BgspritesPlayer", &P::BgspritesPlayer);
  for (auto [name, member] :
       {std::pair{"Playerbig", &P::Playerbig}, {"Playerbig1", &P::Playerbig1}, {"Playerbig3", &P::Playerbig3},
        {"PlayerOnLeg", &P::PlayerOnLeg}, {"PlayerOnLeg1", &P::PlayerOnLeg1}, {"PlayerOnLeg2", &P::PlayerOnLeg2},
        {"PlayerOnLeg3", &P::PlayerOnLeg3}, {"PlayerOnLeg4", &P::PlayerOnLeg4}, {"PlayerOnLeg5", &P::PlayerOnLeg5},
        {"PlayerBody", &P::PlayerBody}, {"PlayerTshirt", &P::PlayerTshirt}})
    t.object(name, member);
  for (auto [name, member] :
       {std::pair{"Player1", &P::Player1}, {"Player2", &P::Player2}, {"Player3", &P::Player3}, {"Player4", &P::Player4},
        {"Player5", &P::Player5}, {"Player6", &P::Player6}, {"Player7", &P::Player7}, {"Playerhand1", &P::Playerhand1},
        {"Playerhand2", &P::Playerhand2}, {"Playerhand3", &P::Playerhand3}, {"Playerhand4", &P::Playerhand4},
        {"Playerhand5", &P::Playerhand5}, {"Playerhand6", &P::Playerhand6}, {"Playerhand7", &P::Playerhand7}})
    t.pictures(name, member);
}

// From tier 1 up this also moves Player's first two children, to (-35, -260) and (36, -260).
void PlayerManager::dumbbellUpdate() {
  apply_body_tier(engine(), BodyUpdate::dumbbell_arms,
                  {Playerbig.get(), Playerbig1.get(), Playerbig2.get(), Playerbig3.get()}, body_defaults());
}

// Pictures and tier come from the biking station's legs. At levels 6 to 10 the first two images
// also move, to x -23.5 and 27.5.
void PlayerManager::cycleUpdate() {
  apply_body_tier(engine(), BodyUpdate::dumbbell_legs,
                  {PlayerOnLeg.get(), PlayerOnLeg1.get(), PlayerOnLeg2.get(), PlayerOnLeg3.get(), PlayerOnLeg4.get(),
                   PlayerOnLeg5.get()}, body_defaults());
}

// Takes the pull-down controller's front lists, where the walking torso takes the side-on ones.
void PlayerManager::pullDwnUpdate() {
  apply_body_tier(engine(), BodyUpdate::dumbbell_torso, {PlayerBody.get(), PlayerTshirt.get()}, body_defaults());
}

void PlayerManager::awake() { invoke_repeating("Sponer", 3, 3); }

void PlayerManager::start() {
  UiInstance = engine().find_behaviour<GymView>();
  PullDownInstance = engine().find_behaviour<PullDownMachineManager>();
  scene::show_picture(engine(), BgPlayer.get(), BgspritesPlayer, prefs().get_int(keys::BackgroundPicture), false);
  scene::set_active(FingerPlayer, prefs().get_string(keys::DumbbellsLifted).empty());
  changeCharacter();
  show_body_for_levels();
}

void PlayerManager::update() {
  show_money();
  hold_level_at_one();
  show_level_and_bar();
  watch_levels();
  exercise();
  refill();
  level_up_if_full();
  remember_touch();
}

void PlayerManager::changeCharacter() {
  change_character(engine(), {Face, MouthPlayer, andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown,
                              CharlieMouthUp, CharlieMouthDown, MouthUpPlayer, MouthDownPlayer});
}

StationParts PlayerManager::resolve_parts() {
  return {Player.get(), StaminaProcessPlayer.get(), LevelProcessPlayer.get(), MoneyPlayerScore.get(), leveltextPlayer.get(),
          EyePlayer.get(), MouthPlayer.get(), &EyeUpPlayer, &EyeDownPlayer, &MouthUpPlayer, &MouthDownPlayer,
          FingerPlayer.get()};
}

// The legs watch the biking level, because that is the key dumbbell_legs takes its tier from.
std::array<LevelWatch, 3> PlayerManager::watches() {
  auto& w = engine().context().get<PlayerManagerWatches>();
  return {LevelWatch{keys::DumbbellLevel, &w.dmblPrfInt, [](engine::Behaviour& b) { static_cast<PlayerManager&>(b).dumbbellUpdate(); }},
          LevelWatch{keys::BikingLevel, &w.cyclPrfInt, [](engine::Behaviour& b) { static_cast<PlayerManager&>(b).cycleUpdate(); }},
          LevelWatch{keys::PullDownLevel, &w.pulldwnPrfInt,
                     [](engine::Behaviour& b) { static_cast<PlayerManager&>(b).pullDwnUpdate(); }}};
}

// Other moments change nothing: the end of a lift is timed by the tasks, which clear the
// controller.
void PlayerManager::animate(Moment moment) {
  if (moment == Moment::exercising) scene::set_animation(Player.get(), true);
}

// Only a rotation of exactly 0 counts as rest, so an arm stopped slightly off does not; a missing
// arm image does.
bool PlayerManager::resting_pose() const { return !Playerbig2 || Playerbig2->rotation() == 0.0f; }

// Gives -1 without an animator or controller, which stands for rest. A controller named
// "CharacterPotrait 2(Clone)" gives 2.
int PlayerManager::lift_state() const {
  const engine::Animator* animator = Player ? Player->animator() : nullptr;
  if (animator == nullptr || !animator->has_controller()) return -1;
  for (int state = 0; state <= 5; ++state)
    if (animator->controller_name() == lift_controller(state) + "(Clone)") return state;
  return 6;  // some other controller: no lifting state
}

// It has to be a copy: lift_state compares with names ending in "(Clone)", and a bare template
// name would read as state 6.
void PlayerManager::move_to(int state) {
  if (Player && Player->animator() != nullptr) engine().assign_controller_copy(*Player->animator(), lift_controller(state));
}

// With the controller gone, lift_state gives -1, so the next tap begins again at L0.
void PlayerManager::rest_pose() {
  if (Player && Player->animator() != nullptr) Player->animator()->clear_controller();
}

// A tap: rest -> L0, L1 -> L2, L4 -> L3; then 0.1 s later the chain goes on.
void PlayerManager::on_lift() {
  const int state = lift_state();
  const int next = state == -1 ? 0 : state == 1 ? 2 : state == 4 ? 3 : state;
  if (next != state) {
    // L1 may still have a task waiting that clears the controller; left running, it would cut the
    // new lift short.
    stop_all_tasks();
    move_to(next);
  }
  start_task("Onclickwaiter", 0.1, [this] { Onclickwaiter(); });
}

// One tap goes rest, L0, then L1 after 0.1 s and rest 0.7 s later. A second tap during L1 goes to
// L2, then L4 after 0.1 s, back to L1 after 0.85 s and to rest after another 0.8 s. A tap during
// L4 goes to L3, then L5 after 0.1 s and rest 0.7 s later. In L5 a tap moves nothing, as no branch
// matches.
void PlayerManager::Onclickwaiter() {
  // A task may have brought the character to rest during the 0.1 s wait; the chain then ends here.
  if (lift_state() == -1) return;
  auto waiter = [this] { start_task("waiter", 0.7, [this] { rest_pose(); }); };
  auto waiter1 = [this] { start_task("waiter1", 0.6, [this] { rest_face(); }); };
  if (lift_state() == 0) {
    move_to(1);
    waiter();
    waiter1();
  } else if (lift_state() == 2) {
    // Must come before the new tasks are started, or it would stop those as well.
    stop_all_tasks();
    move_to(4);
    // Passing through L1 on the way down lets a tap in those last 0.8 s start another lift from
    // L2.
    start_task("waiter2", 0.85, [this] {
      move_to(1);
      start_task("waiter3", 0.8, [this] { rest_pose(); });
    });
    // The face rests after 0.6 s, well before the body does at 0.85 + 0.8 = 1.65 s.
    waiter1();
  }
  // The state is read afresh, but neither branch above leaves it at 3, so one call makes at most
  // one step.
  if (lift_state() == 3) {
    move_to(5);
    waiter();
    waiter1();
  }
}

// Both sets run from tier 1 to 7 and are indexed by the same slot numbers. The biking screen's
// first two arm images take the Playerhand lists; its other two, and the arms on the other
// screens, take the plain ones.
TierPictures PlayerManager::tier_pictures() {
  return {Player.get(),
          {&Player1, &Player2, &Player3, &Player4, &Player5, &Player6, &Player7},
          {&Playerhand1, &Playerhand2, &Playerhand3, &Playerhand4, &Playerhand5, &Playerhand6, &Playerhand7}};
}

}  // namespace game

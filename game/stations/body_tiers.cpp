#include "game/stations/body_tiers.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/whole_number.h"
#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/body_defaults.h"
#include "game/stations/station_controller.h"

namespace game {

namespace {

// A family's lists and slot objects belong to a station controller, which
// may sit on a screen that has not been opened yet, so it is looked up by
// class name (hidden ones included) each time.
TierPictures pictures_of(engine::Engine& engine, const char* class_name) {
  auto* station = dynamic_cast<StationController*>(engine.find_behaviour_named(class_name));
  return station != nullptr ? station->tier_pictures() : TierPictures{};
}

// Child positions below the reference object; -1 ends the route.
struct Route {
  int first = -1, second = -1;
};

struct Family {
  const engine::PrefKey& level_key;
  const char* record_prefix;
  const char* controller;  // the station controller class holding the lists
  std::array<Route, 6> slots;  // slot objects, in slot order
  std::size_t slot_count;
};

enum FamilyId { legs, walking_legs, arms, torso };

const std::array<Family, 4> families{{
    {keys::BikingLevel, "currentChar", "UiManager", {{{5}, {6}, {0}, {1}, {0, 0}, {1, 0}}}, 6},
    {keys::WalkingLevel, "currentCycle", "CycleRunningManager", {{{2, 0}, {1, 0}, {2}, {1}, {2, 1}, {1, 1}}}, 6},
    {keys::DumbbellLevel, "currentPlayer", "PlayerManager", {{{4, 0}, {5, 0}, {4}, {5}}}, 4},
    {keys::PullDownLevel, "currentPullDown", "PullDownMachineManager", {{{2}, {3}}}, 2},
}};

// A position set in tiers first..last: on an image right after its picture,
// or on a child of the reference object after all images.
struct Placement {
  int first_tier, last_tier;
  bool on_reference_child;
  std::size_t index;
  engine::Vec3 at;
};

// The dumbbell character's lower legs go back under its thighs whatever the arms' tier.
constexpr std::array<Placement, 2> dumbbell_arm_places{{
    {1, 7, true, 0, {-35, -260, 0}},
    {1, 7, true, 1, {36, -260, 0}},
}};
constexpr std::array<Placement, 2> dumbbell_leg_places{{
    {1, 1, false, 0, {-23.5f, -209, 0}},
    {1, 1, false, 1, {27.5f, -209, 0}},
}};
// The walking thighs' pictures differ in width by tier; these keep them on the hip.
constexpr std::array<Placement, 7> walking_leg_places{{
    {2, 2, false, 0, {-5.3f, -194, 0}},
    {2, 2, false, 1, {7.1f, -194, 0}},
    {3, 3, false, 1, {4.3f, -194, 0}},
    {4, 4, false, 0, {-0.6f, -194, 0}},
    {4, 4, false, 1, {0.6f, -194, 0}},
    {5, 7, false, 0, {-2.5f, -194, 0}},
    {5, 7, false, 1, {2.5f, -194, 0}},
}};

// Which of the family's lists an update's images take.
enum class View { front, side_on };

struct UpdateRow {
  FamilyId family;
  std::size_t image_count;
  std::size_t hand_images;  // the first images that take the hand lists
  View view;                // side_on: every image takes the side-on lists
  std::span<const Placement> places;
};

// In BodyUpdate's order. The biking and walking characters are seen from the
// side, so their torsos take the side-on pictures of the same tier.
const std::array<UpdateRow, 12> updates{{
    {legs, 6, 0, View::front, {}},
    {arms, 4, 2, View::front, {}},
    {torso, 2, 0, View::side_on, {}},
    {arms, 4, 0, View::front, dumbbell_arm_places},
    {legs, 6, 0, View::front, dumbbell_leg_places},
    {torso, 2, 0, View::front, {}},
    {walking_legs, 6, 0, View::front, walking_leg_places},
    {arms, 4, 0, View::front, {}},
    {torso, 2, 0, View::side_on, {}},
    {torso, 2, 0, View::front, {}},
    {arms, 4, 0, View::front, {}},
    {legs, 6, 0, View::front, {}},
}};

engine::SceneObject* follow(engine::SceneObject* reference, Route route) {
  engine::SceneObject* o = scene::child(reference, static_cast<std::size_t>(route.first));
  return route.second < 0 ? o : scene::child(o, static_cast<std::size_t>(route.second));
}

bool applies(const Placement& p, int tier) { return tier >= p.first_tier && tier <= p.last_tier; }

}  // namespace

int body_tier_of(int level) {
  if (level <= 5) return 0;
  if (level <= 10) return 1;
  if (level <= 15) return 2;
  if (level <= 20) return 3;
  if (level <= 30) return 4;
  if (level <= 40) return 5;
  if (level <= 50) return 6;
  return 7;
}

void apply_body_tier(engine::Engine& engine, BodyUpdate update, std::initializer_list<engine::SceneObject*> images,
                     BodyDefaults& defaults) {
  const UpdateRow& row = updates[static_cast<std::size_t>(update)];
  const Family& family = families[row.family];
  engine::PreferenceStore& prefs = engine.prefs();
  const int tier = body_tier_of(prefs.get_int(family.level_key));
  const TierPictures source = pictures_of(engine, family.controller);

  if (tier == 0) {
    for (engine::SceneObject* image : images) defaults.restore(image);
    for (const Placement& p : row.places)
      if (p.on_reference_child) defaults.restore(scene::child(source.reference, p.index));
    return;
  }
  if (source.reference == nullptr) return;
  const auto t = static_cast<std::size_t>(tier - 1);
  const TierPictures::Lists& lists = row.view == View::side_on ? source.side_lists : source.lists;
  if (lists[t] == nullptr || (row.hand_images > 0 && source.hand_lists[t] == nullptr)) return;

  const std::string record_key = family.record_prefix + std::to_string(tier);
  std::size_t i = 0;
  for (engine::SceneObject* image : images) {
    const std::size_t index = i++;
    if (index >= row.image_count || index >= family.slot_count) break;
    const engine::SceneObject* slot_object = follow(source.reference, family.slots[index]);
    if (slot_object == nullptr) continue;
    const auto parsed = engine::parse_whole(slot_object->name());
    if (!parsed || *parsed < 0 || *parsed > INT32_MAX) continue;
    prefs.set_int(record_key, static_cast<int32_t>(*parsed));
    const int slot = prefs.get_int(record_key);
    const std::vector<std::string>& list = index < row.hand_images ? *source.hand_lists[t] : *lists[t];
    if (image == nullptr || slot >= static_cast<int>(list.size())) continue;
    defaults.remember(image);
    scene::show_picture(engine, image, list, slot, true);
    for (const Placement& p : row.places)
      if (!p.on_reference_child && p.index == index && applies(p, tier)) image->set_local_position(p.at);
  }
  for (const Placement& p : row.places)
    if (p.on_reference_child && applies(p, tier))
      if (engine::SceneObject* o = scene::child(source.reference, p.index)) {
        defaults.remember(o);
        o->set_local_position(p.at);
      }
}

}  // namespace game

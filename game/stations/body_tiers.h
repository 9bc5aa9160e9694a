#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class BodyDefaults;

// The twelve body tier updates, one per body part on each station screen.
enum class BodyUpdate {
  biking_legs,
  biking_arms,
  biking_torso,
  dumbbell_arms,
  dumbbell_legs,
  dumbbell_torso,
  walking_legs,
  walking_arms,
  walking_torso,
  pulldown_torso,
  pulldown_arms,
  pulldown_legs,
};

// What a station controller holds for its body family: the object whose
// children name the slots, and a picture list per tier (1 to 7).
struct TierPictures {
  using Lists = std::array<const std::vector<std::string>*, 7>;
  engine::SceneObject* reference = nullptr;
  Lists lists{};
  Lists hand_lists{};  // the biking screen's grip-turned forearms
  Lists side_lists{};  // the biking and walking screens' side-on torsos
};

// The tier of a stored level: 0 (the scene's own pictures) up to 5, else 1
// to 7; tier 7 holds from 51 upward, however high the level goes.
int body_tier_of(int level);

// Shows the tier pictures that the level of the update's family picks on
// `images` (the update's body images, in slot order). Slots come from the
// names of the family's slot objects, read every time. Content that lacks a
// list or reference object changes nothing; an image whose slot cannot be
// read or lies past its list keeps its picture. Below tier 1 every image
// (and every object the update places) gets back the look `defaults` kept
// before its first change.
void apply_body_tier(engine::Engine& engine, BodyUpdate update, std::initializer_list<engine::SceneObject*> images,
                     BodyDefaults& defaults);

}  // namespace game

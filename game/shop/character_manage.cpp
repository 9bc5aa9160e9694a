/*
 * Turns a character's saved completion marks into a share and animates two bars towards it.
 * on_enable finds the bars, empties them and counts the marks once; update then moves the fills
 * each frame, so marks saved while the item is shown count at the next enable.
 */
#include "game/shop/character_manage.h"

#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"

namespace game {

using namespace scene;

namespace {

constexpr const char* kStationWords[] = {"Dumbbell", "Biking", "Pulling", "Walking"};
constexpr const char* kClearedMark = "isCleared";

float move_towards(float current, float target, float max_delta) {
  // Landing on the target when it is within one step prevents overshooting and swinging around it.
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

engine::ObjectHandle handle_of(const engine::SceneObject* o) { return o != nullptr ? o->handle() : engine::ObjectHandle(); }

}  // namespace

void CharacterManage::describe(engine::TypeBuilder<CharacterManage>& t) {
  t.integer("requiredInt", &CharacterManage::requiredInt);
}

void CharacterManage::on_enable() {
  thisName = object().name();
  fillingImg = handle_of(child(child(&object(), 0), 0));
  upperfillingImg = handle_of(child(child(child(&object(), 2), 0), 0));
  set_fill(fillingImg, 0);
  set_fill(upperfillingImg, 0);
  count_marks();
}

void CharacterManage::count_marks() {
  const engine::PreferenceStore& p = engine().prefs();
  prCounter = 0;
  std::string key;
  for (const char* word : kStationWords)
    for (int n = 0; n < requiredInt; ++n) {
      // Keys join name, station and level: for an object named "Max" the first is "MaxDumbbell0".
      key.assign(thisName).append(word).append(std::to_string(n));
      if (p.get_string(key) == kClearedMark) ++prCounter;
    }
  // The share counts marks 0 .. requiredInt - 1 against 4 x (requiredInt - 1),
  // so a character with every station at the last level shows exactly 1.
  // Below 2 levels there is no share to show (the divisor would be 0).
  if (requiredInt < 2) {
    totalPercentage = 0;
    return;
  }
  // Whole-number division rounds down to hundredths. With requiredInt 50 the divisor is 196: 1
  // mark gives 0, 2 give 0.01 and 98 give 0.5.
  const std::int64_t hundredths = std::int64_t{prCounter} * 100 / (4 * std::int64_t{requiredInt} - 4);
  totalPercentage = static_cast<float>(hundredths) / 100.0f;
}

void CharacterManage::update() {
  engine::Image* lower = fillingImg ? fillingImg->image() : nullptr;
  if (lower == nullptr) return;
  lower->set_fill_amount(move_towards(lower->fill_amount(), totalPercentage, kSweepPerFrame));
  // Measured from the lower bar's new fill, so the upper bar leads by up to one step: 0.05 and
  // 0.10 after the first frame.
  set_fill(upperfillingImg, move_towards(lower->fill_amount(), totalPercentage, kSweepPerFrame));
}

}  // namespace game

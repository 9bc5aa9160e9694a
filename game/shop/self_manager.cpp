/*
 * Opens the buy pop-up for a tapped store item and leaves in the preferences what the buy button
 * needs. Category taps go through tap, which calls open_popup for the shared part and then records
 * the item's name and kind. StoreManager::GetCycle later reads the price, kind and item from those
 * keys. The open pop-up is held in the UiManager's dumblles2 handle, so another item's script can
 * remove it. Between taps, update keeps the price colour in step with the money held.
 */
#include "game/shop/self_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/state/object_helpers.h"
#include "game/state/template_names.h"

namespace game {

using namespace scene;

namespace {
std::string label_text(engine::SceneObject* o) {
  return o != nullptr && o->label() != nullptr ? o->label()->text : std::string();
}
}  // namespace

void SelfManager::describe(engine::TypeBuilder<SelfManager>& t) {
  t.method("OnClickCycle", &SelfManager::OnClickCycle)
      .method("OnClickStore", &SelfManager::OnClickStore)
      .method("OnClickRunningCycle", &SelfManager::OnClickRunningCycle)
      .method("OnClickPullDownMacine", &SelfManager::OnClickPullDownMacine)
      .method("OnClickPower", &SelfManager::OnClickPower)
      .method("OnFirstItem", &SelfManager::OnFirstItem);
}

void SelfManager::awake() { UiInstance = engine().find_behaviour<UiManager>(); }

// A touch on empty space closes the buy pop-up.
void SelfManager::update() {
  dim_price_out_of_reach();
  if (UiInstance == nullptr) return;
  const engine::Input& input = engine().input();
  if (input.touch_began() && input.selected() == nullptr) engine().destroy(UiInstance->dumblles2.get());
}

void SelfManager::dim_price_out_of_reach() {
  engine::SceneObject* price = object().child(1);
  if (price == nullptr || price->label() == nullptr) return;
  engine::Label& label = *price->label();
  // Captured on the first pass, before this method has changed it. Later passes compute from this
  // copy, since dimming the label's own colour again each frame would make it drift.
  if (!price_colour_) price_colour_ = label.color;
  const std::optional<int> value = parse_count(label.text);
  // Text that is not a whole number counts as affordable and keeps its full colour.
  const bool affordable = !value || can_afford(engine().prefs().get_float(keys::Money), *value);
  const engine::Color c = *price_colour_;
  // A channel of 1 becomes 0.70 and a channel of 0 becomes 0.25, so light and dark prices both
  // move towards grey; an alpha of 1 becomes 0.8.
  label.color = affordable ? c : engine::Color{c.r * 0.45f + 0.25f, c.g * 0.45f + 0.25f, c.b * 0.45f + 0.25f, c.a * 0.8f};
}

void SelfManager::OnClickCycle() { tap(StoreCategory::bike); }
void SelfManager::OnClickStore() { tap(StoreCategory::dumbbell); }
void SelfManager::OnClickRunningCycle() { tap(StoreCategory::treadmill); }
void SelfManager::OnClickPullDownMacine() { tap(StoreCategory::pull_down); }
void SelfManager::OnClickPower() { tap(StoreCategory::power); }

engine::SceneObject* SelfManager::open_popup(const char* stat_label) {
  if (UiInstance == nullptr) return nullptr;
  const std::string price = label_text(object().child(1));
  // Parsed before anything is destroyed, so an item with a bad price leaves an open pop-up and the
  // stored price as they were.
  const std::optional<int> value = parse_count(price);
  if (!value) {
    engine().log().error(object().path() + ": the price \"" + price + "\" is not a whole number; the item cannot be sold");
    return nullptr;
  }
  UiManager& ui = *UiInstance;
  engine().destroy(ui.dumblles2.get());
  engine::SceneObject* popup = engine().instantiate(templates::BuyPopup, ui.StoreCanvas.get());
  if (popup == nullptr) return nullptr;
  popup->set_local_scale({1, 1, 0});
  // Shared so that the next tap, a touch on empty space or the buy button can destroy this pop-up.
  ui.dumblles2 = popup->handle();
  set_text(popup->child(0), stat_label + label_text(object().child(0)));
  set_text(popup->child(1), "PRICE : " + price);
  engine().destroy(ui.NoCoin.get());
  engine().prefs().set_int(keys::PriceInStore, *value);
  return popup;
}

void SelfManager::tap(StoreCategory category) {
  const StoreCategoryRule& rule = rule_of(category);
  const std::string& name = object().name();
  std::optional<int> dumbbell;
  // The number is parsed before the pop-up opens, so a misnamed dumbbell opens nothing and writes
  // no key.
  if (category == StoreCategory::dumbbell && !(dumbbell = parse_count(name))) {
    engine().log().error(object().path() + ": a dumbbell item is named by its picture number");
    return;
  }
  engine::SceneObject* popup = open_popup(rule.stat_label);
  if (popup == nullptr) return;
  engine::PreferenceStore& p = engine().prefs();
  switch (category) {
    case StoreCategory::bike: p.set_string(keys::BikeInStore, name); break;
    case StoreCategory::dumbbell: p.set_int(keys::DumbbellInStore, *dumbbell); break;
    case StoreCategory::treadmill:
      p.set_string(keys::TreadmillInStore, name);
      p.set_string(keys::TreadmillItemInUse, name);
      break;
    case StoreCategory::pull_down:
      p.set_string(keys::PullDownMachineInStore, name);
      p.set_string(keys::PullDownMachineItemInUse, name);
      break;
    case StoreCategory::power: p.set_string(keys::PowerItemInStore, name); break;
  }
  // The item's own name is its ownership key. A spent power item holds another text there, so it
  // gets the buy button again.
  const bool owned = p.get_string(name) == kOwned;
  set_active(popup->child(2), !owned);
  set_active(popup->child(3), owned);
  p.set_string(keys::KindInStore, rule.tag);
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

void SelfManager::OnFirstItem() {
  // Ownership is not looked up and no item or kind is stored: the owned form of the pop-up is
  // forced, though open_popup still replaces the stored price.
  engine::SceneObject* popup = open_popup("WEIGHT : ");
  if (popup == nullptr) return;
  set_active(popup->child(2), false);
  set_active(popup->child(3), true);
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

}  // namespace game

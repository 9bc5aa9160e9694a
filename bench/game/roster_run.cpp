// A tireless player plays the whole roster headless: every station of
// Andrew, Charlie and Ronald past level 50, until the saved game starts over,
// buying what money allows on the way: every piece of equipment, cheapest
// first, then the strongest power item whenever none runs.
// Prints each purchase with how far into the roster it came, the frames
// played and how much faster than real time they ran.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"
#include "game/shop/equipment_manager.h"
#include "game/shop/self_manager.h"
#include "game/shop/store_category.h"
#include "game/shop/store_manager.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"
#include "game/state/pref_keys.h"

namespace {

namespace fs = std::filesystem;
using game::Station;

// A bar that is gone or has no image reads as 0, the same as an empty one, so callers compare the
// result without a null check of their own.
float fill(const engine::ObjectHandle& bar) { return bar && bar->image() ? bar->image()->fill_amount() : 0.0f; }

const char* station_word(Station station) {
  switch (station) {
    case Station::biking: return "biking";
    case Station::dumbbell: return "dumbbells";
    case Station::walking: return "walking";
    case Station::pulldown: return "pull-down";
  }
  return "?";
}

// A store item: its object path, its price, and the tap that opens its pop-up.
struct Good {
  // The path finds the item's object again when it is bought. The name is also the preference key
  // that tells whether the item is owned, so neither may be shortened for display.
  std::string path, name;
  int price;
  void (game::SelfManager::*tap)();
};

// Every item of the store with a price, read from the store screen (hidden objects included).
std::vector<Good> catalogue(engine::Engine& engine) {
  // Stays empty when the store canvas or its item container is not found. Otherwise it ends up
  // ordered by price, which the shopping loop relies on.
  std::vector<Good> goods;
  engine::SceneObject* items = nullptr;
  for (engine::SceneObject* root : engine.roots())
    if (root->name() == "StoreCanvas") items = root->find_descendant("SafeArea/Scrollsnap/Container/Items");
  if (items == nullptr) return goods;
  for (engine::SceneObject* page : items->children()) {
    for (engine::SceneObject* item : page->children()) {
      // The price is the text of the item's second child. The tests run left to right, so the
      // child is known to exist before its label is asked for.
      if (item->behaviour<game::SelfManager>() == nullptr || item->child(1) == nullptr || item->child(1)->label() == nullptr) continue;
      const std::optional<int> price = game::parse_count(item->child(1)->label()->text);
      if (!price || *price == 0) continue;  // the first machines are owned from the start
      const std::string& name = item->name();
      // The tap depends on how the name begins: rfind from position 0 matches only at the start,
      // so a name like "RunningCycle2" is not taken for a "Cycle-" item. A name with none of these
      // beginnings keeps the general store tap.
      auto tap = &game::SelfManager::OnClickStore;
      if (name.rfind("Cycle-", 0) == 0) tap = &game::SelfManager::OnClickCycle;
      else if (name.rfind("RunningCycle", 0) == 0) tap = &game::SelfManager::OnClickRunningCycle;
      else if (name.rfind("PullDownMachine", 0) == 0) tap = &game::SelfManager::OnClickPullDownMacine;
      else if (name.rfind("Power", 0) == 0) tap = &game::SelfManager::OnClickPower;
      goods.push_back({"StoreCanvas/SafeArea/Scrollsnap/Container/Items/" + page->name() + "/" + name, name, *price, tap});
    }
  }
  // Stable, so items of equal price stay in the order of the store's pages.
  std::stable_sort(goods.begin(), goods.end(), [](const Good& a, const Good& b) { return a.price < b.price; });
  return goods;
}

// Plays through one session and keeps the tally of the run. Both lists must be filled and ordered
// before the first training, since shopping looks only at the front of one and the back of the
// other.
struct Player {
  engine::Session& session;
  long long frames = 0;
  std::vector<Good> equipment, powers;
  int powers_bought = 0;
  long long first_power_frame = -1;

  engine::Engine& engine() { return session.engine(); }
  game::UiManager& ui() { return *engine().find_behaviour<game::UiManager>(); }
  // Steps go through here rather than straight to the session, so the frame count stays exact; the
  // times in the report are worked out from it.
  void frame() {
    session.step_frame();
    ++frames;
  }
  void close_done_screens() {
    game::UiManager& u = ui();
    if (u.workoutDoneCanvas && u.workoutDoneCanvas->shown()) u.continueToWorkOut();
    if (u.characterDoneCanvas && u.characterDoneCanvas->shown()) u.continueAfterCharacterComplete();
  }
  void open(Station station) {
    game::UiManager& u = ui();
    u.OnGamingBack();
    // Biking and walking open through methods whose names differ only by the "Ui" prefix, so they
    // are easily swapped.
    switch (station) {
      case Station::biking: u.OnCycleCharacter(); break;
      case Station::dumbbell: u.UiOnPlayerCharacter(); break;
      case Station::walking: u.UiOnCycleCharacter(); break;
      case Station::pulldown: u.ONPull(); break;
    }
    frame();
  }
  engine::ObjectHandle stamina_bar(Station station);

  float money() { return engine().prefs().get_float(game::keys::Money); }
  // Through the store's own buttons: open it, tap the item, press buy.
  bool buy(const Good& good) {
    ui().UiOnStore();
    frame();
    engine::SceneObject* item = engine().find(good.path);
    if (item == nullptr) return false;
    (item->behaviour<game::SelfManager>()->*good.tap)();
    frame();
    // Without a pop-up there is nothing to press, and the purchase counts as not made.
    if (!ui().dumblles2) return false;
    ui().dumblles2->behaviour<game::StoreManager>()->GetCycle();
    frame();
    if (ui().StoreCanvas->shown()) ui().OffStore();
    // The saved value decides, not the taps: a purchase the store refused gives false here.
    return engine().prefs().get_string(good.name) == game::kOwned;
  }
  void report(const Good& good, Station training) {
    const std::string character = engine().prefs().get_string(game::keys::CharacterInPlay);
    std::printf("  %-17s $%6d  frame %8lld  %6.0f s  %s, %s level %d\n", good.name.c_str(), good.price, frames,
                static_cast<double>(frames) / 60.0, character.c_str(), station_word(training),
                engine().prefs().get_int(game::constants_of(training).level_key));
  }
  // Spends what money allows; a purchase brings another station into view, so the one trained comes back.
  void shop(Station training) {
    bool bought = false;
    // The front is the cheapest, so when it is too dear the rest are too. With prices 100, 300 and
    // 400 and 250 in hand, only the first is tried.
    while (!equipment.empty() && money() >= static_cast<float>(equipment.front().price)) {
      // A copy, because the erase below destroys the element. Erasing before buying also means a
      // refused item is not tried again, so the loop comes to an end.
      const Good good = equipment.front();
      equipment.erase(equipment.begin());
      if (!buy(good)) continue;
      report(good, training);
      bought = true;
    }
    // The purchase itself is the last condition, so it happens only when the equipment list is
    // empty, no power time is showing and the money is there. Unlike equipment, a power item stays
    // in its list and can be bought again.
    if (equipment.empty() && !powers.empty() && !ui().TimeCanvas->shown() &&
        money() >= static_cast<float>(powers.back().price) && buy(powers.back())) {
      ui().UiOnEquipment();
      frame();  // the slot of the item just bought shows
      // The cell number is the item's index in the list sorted by name: with five power items the
      // last one is looked up in Cell4.
      engine::SceneObject* slot = engine().find("EquipmentCanvas/SafeArea/Scrollsnap/Container/Items/Page4/Cell" +
                                                std::to_string(powers.size() - 1) + "/" + powers.back().name);
      if (slot != nullptr) slot->behaviour<game::EquipmentManager>()->OnClickItemPower();
      if (ui().EquipmentCanvas->shown()) ui().OffEquipment();
      // Only the first power item gets a line of its own; later ones are just counted for the
      // summary.
      if (first_power_frame < 0) {
        first_power_frame = frames;
        report(powers.back(), training);
      }
      ++powers_bought;
      bought = true;
    }
    if (bought) open(training);
  }
  // Plays one station until its level passes 50 (or the character changes).
  void train(Station station) {
    const engine::PrefKey& level_key = game::constants_of(station).level_key;
    // Kept for comparison, so training also stops when another character comes into play, whatever
    // that one's level is. Level 50 still trains; 51 ends it.
    const std::string character = engine().prefs().get_string(game::keys::CharacterInPlay);
    open(station);
    while (engine().prefs().get_int(level_key) <= 50 && engine().prefs().get_string(game::keys::CharacterInPlay) == character) {
      const engine::ObjectHandle bar = stamina_bar(station);
      if (station == Station::dumbbell) {
        // Tap as fast as the bar allows, rest when it is low.
        if (fill(bar) > 0.06f) {
          // Press and release each get a frame, so the game steps once with the touch down and
          // once with it up.
          engine().input().queue_press_nowhere();
          frame();
          engine().input().queue_release();
          frame();
        } else {
          for (int i = 0; i < 200; ++i) frame();
        }
      } else {
        // Holds until the bar is nearly empty or the level passes 50. The bar is fetched anew for
        // each check.
        engine().input().queue_press_nowhere();
        while (fill(stamina_bar(station)) > 0.03f && engine().prefs().get_int(level_key) <= 50) frame();
        // Rests until the bar is full, not just above the lower limit, so each hold starts with
        // all the stamina.
        engine().input().queue_release();
        while (fill(stamina_bar(station)) < 1.0f) frame();
      }
      // At 60 frames a second 80 frames are about 1.33 s, just over that delay; 73 would fall
      // short.
      for (int i = 0; i < 80; ++i) frame();  // the completion checks run 1.22 s after a level change
      close_done_screens();
      shop(station);
    }
  }
};

// The biking bar belongs to the UI manager and the others to their station's controller, which
// must be present in the loaded scene.
engine::ObjectHandle Player::stamina_bar(Station station) {
  switch (station) {
    case Station::biking: return ui().StaminaProcess;
    case Station::dumbbell: return engine().find_behaviour<game::PlayerManager>()->StaminaProcessPlayer;
    case Station::walking: return engine().find_behaviour<game::CycleRunningManager>()->StaminaProcessCyclePlayer;
    case Station::pulldown: return engine().find_behaviour<game::PullDownMachineManager>()->StaminaProcessPullDownPlayer;
  }
  return {};
}

}  // namespace

int main() {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(GYMTAP_BENCH_ASSETS, registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-roster-" + std::to_string(::getpid()));
  fs::remove_all(data);
  {
    // The session lives in this inner block so that it is destroyed before its data folder is
    // removed at the end.
    engine::Session::Options options;
    options.data_dir = data;
    engine::Session session(log, content, std::move(options));
    session.start();
    session.engine().load_scene(1);
    // The values are given by position and must follow the order of the fields.
    Player player{session, 0, {}, {}, 0, -1};
    player.frame();
    for (Good& good : catalogue(session.engine()))
      (good.name.rfind("Power", 0) == 0 ? player.powers : player.equipment).push_back(good);
    // Ordered by name instead of price: shopping takes the last as the strongest and derives its
    // cell number from this order.
    std::sort(player.powers.begin(), player.powers.end(), [](const Good& a, const Good& b) { return a.name < b.name; });
    std::printf("purchases (item, price, when, who and what was being trained):\n");
    // Set-up and reading the catalogue are left out of the measured time.
    const auto start = std::chrono::steady_clock::now();
    for (int character = 0; character < 3; ++character)
      for (Station station : game::kAllStations) player.train(station);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Counts 60 frames as one second: 216000 frames are 3600 s of play, which in 12 s of wall time
    // would print as 300x.
    const double game_seconds = static_cast<double>(player.frames) / 60.0;
    std::printf("  ... and %d power items in all; %zu pieces of equipment never afforded; money left $%.0f\n",
                player.powers_bought, player.equipment.size(), static_cast<double>(player.money()));
    std::printf("frames %lld, game time %.0f s, wall %.2f s, %.0fx real time, character now %s\n", player.frames,
                game_seconds, wall, game_seconds / wall, session.prefs().get_string(game::keys::CharacterInPlay).c_str());
  }
  fs::remove_all(data);
}

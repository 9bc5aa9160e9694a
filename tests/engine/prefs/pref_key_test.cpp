/*
 * Checks that a preference key built once from a text and used as a handle reaches the same slot
 * in a PreferenceStore as the plain text does. The tests write, delete or move through one form
 * and read back through the other, then look at the store's size to catch a second slot made by
 * mistake. Two parameterised suites run one shared body over small lambdas, one suite for writes
 * and one for removals. The three constant keys are shared between tests, but each test makes its
 * own store, so no values carry over.
 */
#include "engine/prefs/pref_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace {

using engine::PreferenceStore;
using engine::PrefKey;

// Keys of static storage, as the game's catalogue holds them.
const PrefKey kLevel{"HandleTestLevel"};
const PrefKey kMoney{"HandleTestMoney"};
const PrefKey kName{"HandleTestName"};

TEST(PrefKey, SameTextSameIdAndTheTextOutlivesItsSource) {
  std::string text = "HandleTestBuilt";
  const PrefKey a{text};
  // Overwriting the source shows that the key does not lean on the caller's buffer: a must still
  // give its first text, and b, built from a literal, must get the same id.
  text = "overwritten";
  const PrefKey b{"HandleTestBuilt"};
  EXPECT_EQ(a.id(), b.id());
  EXPECT_EQ(a.text(), "HandleTestBuilt");
  EXPECT_NE(a.id(), kLevel.id());
  EXPECT_EQ(PrefKey::id_of("HandleTestBuilt"), a.id());
  EXPECT_EQ(PrefKey::text_of(a.id()), "HandleTestBuilt");
  // Asking for an id must not intern the text: an unknown text gives nullopt, not a new id. This
  // literal must therefore not be made into a key elsewhere in the same test program.
  EXPECT_EQ(PrefKey::id_of("HandleTestNeverInterned"), std::nullopt);
}

TEST(PrefKey, MissingKeysReadAsZeroAndEmptyThroughAHandle) {
  PreferenceStore store;
  // One unrelated slot makes the lookups below miss in a store that is not empty.
  store.set_int("SomethingElse", 4);
  EXPECT_EQ(store.get_int(kLevel), 0);
  EXPECT_EQ(store.get_float(kMoney), 0.0f);
  EXPECT_EQ(store.get_string(kName), "");
  EXPECT_FALSE(store.has_key(kLevel));
  store.set_float(kLevel, 2.5f);  // another kind reads as missing
  // No conversion takes place: 2.5 is not cut down to 2, the int read gives 0.
  EXPECT_EQ(store.get_int(kLevel), 0);
}

// A handle and its text are two ways to one slot, whichever wrote it.
struct SameSlotCase {
  // GoogleTest finds PrintTo through the argument's type and prints the case by its name; without
  // it, a failure would show the struct as raw bytes.
  friend void PrintTo(const SameSlotCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(PreferenceStore&)> write;
  // Runs after write on the same store, which it gets as const, so a check can read but not repair
  // what write left.
  std::function<void(const PreferenceStore&)> check;
};

class PrefKeySameSlot : public ::testing::TestWithParam<SameSlotCase> {};

TEST_P(PrefKeySameSlot, HandleAndTextAgree) {
  PreferenceStore store;
  GetParam().write(store);
  GetParam().check(store);
  // A handle and a text that each made a slot of their own would give 2 here.
  EXPECT_EQ(store.size(), 1u);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefKeySameSlot,
    ::testing::Values(
        SameSlotCase{"IntByHandle", [](auto& s) { s.set_int(kLevel, 7); },
                     [](const auto& s) { EXPECT_EQ(s.get_int("HandleTestLevel"), 7); }},
        SameSlotCase{"IntByText", [](auto& s) { s.set_int("HandleTestLevel", 7); },
                     [](const auto& s) { EXPECT_EQ(s.get_int(kLevel), 7); }},
        SameSlotCase{"FloatByHandle", [](auto& s) { s.set_float(kMoney, 1.5f); },
                     [](const auto& s) { EXPECT_EQ(s.get_float("HandleTestMoney"), 1.5f); }},
        SameSlotCase{"FloatByText", [](auto& s) { s.set_float("HandleTestMoney", 1.5f); },
                     [](const auto& s) { EXPECT_EQ(s.get_float(kMoney), 1.5f); }},
        SameSlotCase{"TextByHandle", [](auto& s) { s.set_string(kName, "Ronald"); },
                     [](const auto& s) { EXPECT_EQ(s.get_string("HandleTestName"), "Ronald"); }},
        SameSlotCase{"TextByText", [](auto& s) { s.set_string("HandleTestName", "Ronald"); },
                     [](const auto& s) { EXPECT_EQ(s.get_string(kName), "Ronald"); }},
        SameSlotCase{"GenericSetByText", [](auto& s) { s.set("HandleTestLevel", engine::PrefValue(3)); },
                     [](const auto& s) { EXPECT_EQ(s.get_int(kLevel), 3); }},
        SameSlotCase{"LoadedFromDisk", [](auto& s) { s.load_saved("HandleTestLevel", engine::PrefValue(9)); },
                     [](const auto& s) { EXPECT_EQ(s.get_int(kLevel), 9); }},
        SameSlotCase{"RewrittenByTheOther",
                     [](auto& s) {
                       // The handle stores 1, the text replaces it with 2, then the handle must
                       // read 2 and store 3. A handle that kept its own old value would read 1 and
                       // end at 2.
                       s.set_int(kLevel, 1);
                       s.set_int("HandleTestLevel", 2);
                       s.set_int(kLevel, s.get_int(kLevel) + 1);
                     },
                     [](const auto& s) { EXPECT_EQ(s.get_int("HandleTestLevel"), 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way a slot leaves the store: a handle must not reach the old slot,
// and must find the new one.
struct SlotLifeCase {
  friend void PrintTo(const SlotLifeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(PreferenceStore&)> remove;
};

class PrefKeySlotLife : public ::testing::TestWithParam<SlotLifeCase> {};

TEST_P(PrefKeySlotLife, AHandleFollowsTheSlotOutAndBackIn) {
  PreferenceStore store;
  store.set_int(kLevel, 5);
  // Makes the slot a saved one, so that the removal below is a change to saved data and not the
  // end of a slot that was never saved.
  store.mark_saved();
  GetParam().remove(store);
  EXPECT_EQ(store.get_int(kLevel), 0);
  EXPECT_FALSE(store.has_key(kLevel));
  store.mark_saved();  // a deleted slot is freed here
  EXPECT_EQ(store.get_int(kLevel), 0);
  // The text makes the slot anew, so the handle, last used on the removed slot, has to find this
  // one.
  store.set_int("HandleTestLevel", 6);
  EXPECT_EQ(store.get_int(kLevel), 6);
  store.set_int(kLevel, 8);
  EXPECT_EQ(store.get_int("HandleTestLevel"), 8);
  EXPECT_EQ(store.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefKeySlotLife,
                         ::testing::Values(SlotLifeCase{"DeleteByHandle", [](auto& s) { s.delete_key(kLevel); }},
                                           SlotLifeCase{"DeleteByText", [](auto& s) { s.delete_key("HandleTestLevel"); }},
                                           SlotLifeCase{"DeleteAll", [](auto& s) { s.delete_all(); }},
                                           SlotLifeCase{"Reset", [](auto& s) { s.reset(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefKey, WritesThroughAHandleAreTrackedLikeTextWrites) {
  PreferenceStore store;
  store.set_float(kMoney, 2.0f);
  store.set_int(kLevel, 1);
  store.mark_saved();
  store.set_float(kMoney, 2.0f);  // unchanged: nothing to save
  store.set_int(kLevel, 1);
  EXPECT_FALSE(store.has_unsaved_changes());
  store.set_float(kMoney, 2.5f);
  store.delete_key(kLevel);
  store.delete_key(kName);  // missing: nothing to save
  std::vector<std::string> changed;
  store.for_each_unsaved([&](std::string_view key, const engine::PrefValue* value) {
    changed.push_back(std::string(key) + (value != nullptr ? "=set" : "=deleted"));
  });
  // Sorting keeps the test independent of the order in which changes are reported. HandleTestName
  // must not appear, since deleting a missing key leaves no record.
  std::sort(changed.begin(), changed.end());
  EXPECT_EQ(changed, (std::vector<std::string>{"HandleTestLevel=deleted", "HandleTestMoney=set"}));
}

// A key made while a store already holds its text (a key made at run time,
// or a store filled before the key's file was loaded) finds the same slot.
TEST(PrefKey, AKeyInternedAfterTheStoreWasMadeFindsItsSlot) {
  PreferenceStore store;
  store.set_int("HandleTestLate", 4);
  store.set_int("HandleTestLateToo", 5);
  const PrefKey late{"HandleTestLate"};
  EXPECT_EQ(store.get_int(late), 4);
  store.set_int(late, 6);  // a write links the key's slot
  EXPECT_EQ(store.get_int("HandleTestLate"), 6);
  EXPECT_EQ(store.size(), 2u);
  // This key's first use is a deletion, so delete_key must find the slot without an earlier read
  // or write through the key.
  const PrefKey later{"HandleTestLateToo"};
  store.delete_key(later);
  EXPECT_FALSE(store.has_key("HandleTestLateToo"));
  // Here the store does not hold the text: the read gives 0, and the write must make a slot that
  // the text reaches too.
  const PrefKey missing{"HandleTestLateMissing"};
  EXPECT_EQ(store.get_int(missing), 0);
  store.set_int(missing, 1);
  EXPECT_EQ(store.get_int("HandleTestLateMissing"), 1);
}

TEST(PrefKey, AMovedStoreKeepsItsSlots) {
  PreferenceStore first;
  first.set_int(kLevel, 3);
  // One slot is written by handle and the other by text, so both ways in are tested after the
  // move.
  first.set_string("HandleTestName", "Charlie");
  PreferenceStore second(std::move(first));
  EXPECT_EQ(second.get_int(kLevel), 3);
  EXPECT_EQ(second.get_string(kName), "Charlie");
  // Reading this back by text shows that the handle writes into the slot that second now owns.
  second.set_int(kLevel, 4);
  EXPECT_EQ(second.get_int("HandleTestLevel"), 4);
}

}  // namespace

/*
 * Checks the preference store in memory: typed reads and writes, the record of what still has to
 * be saved, and the ways to clear it. No database is opened; mark_saved plays the part of a
 * finished save, and for_each_unsaved, gathered by pending(), shows what a save would be handed.
 * The typical path is to write some values, call mark_saved to get a saved baseline, change
 * something, and compare what is pending with what really changed.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <string>

namespace {

using engine::PreferenceStore;
using engine::PrefKind;
using engine::PrefValue;

// Builds a float from exact bits, which is how the NaNs below get payloads that differ.
float float_bits(uint32_t bits) { return std::bit_cast<float>(bits); }

// What the database would be asked to write: key -> value, or nullopt for a deletion.
std::map<std::string, std::optional<PrefValue>> pending(const PreferenceStore& store) {
  std::map<std::string, std::optional<PrefValue>> result;
  store.for_each_unsaved([&](std::string_view key, const PrefValue* value) {
    // The map would hide a repeated key by overwriting it, so a repeat is reported before the
    // value is stored.
    EXPECT_FALSE(result.count(std::string(key))) << "listed twice: " << key;
    // The value is copied, so the result stays valid when the store changes later. A null pointer
    // means a deletion and becomes nullopt.
    result[std::string(key)] = value != nullptr ? std::optional<PrefValue>(*value) : std::nullopt;
  });
  return result;
}

TEST(PreferenceStore, MissingKeysReadAsZeroAndEmpty) {
  PreferenceStore store;
  EXPECT_EQ(store.get_int("CycleLevel"), 0);
  // Compared as bits because 0.0f == -0.0f is true, so a float comparison would let the wrong sign
  // pass.
  EXPECT_EQ(std::bit_cast<uint32_t>(store.get_float("Money")), 0u);  // +0.0, not -0.0
  EXPECT_EQ(store.get_string("ThePlayerIs"), "");
  EXPECT_FALSE(store.has_key("CycleLevel"));
  // Unlike get_int, kind_of can tell a missing key from a stored zero.
  EXPECT_EQ(store.kind_of("CycleLevel"), std::nullopt);
  EXPECT_FALSE(store.has_unsaved_changes());
}

TEST(PreferenceStore, KeyOfAnotherKindReadsAsMissingAndRewriteTakesNewKind) {
  PreferenceStore store;
  store.set_int("speed", 3);
  EXPECT_EQ(store.get_float("speed"), 0.0f);
  EXPECT_EQ(store.get_string("speed"), "");
  // A write of another kind replaces both value and kind in the same slot, which is why the size
  // is still 1 at the end.
  store.set_float("speed", 1.5f);
  EXPECT_EQ(store.kind_of("speed"), PrefKind::Float);
  EXPECT_EQ(store.get_int("speed"), 0);
  EXPECT_EQ(store.get_float("speed"), 1.5f);
  store.set_string("speed", "fast");
  EXPECT_EQ(store.kind_of("speed"), PrefKind::Text);
  EXPECT_EQ(store.get_string("speed"), "fast");
  EXPECT_EQ(store.size(), 1u);
}

TEST(PreferenceStore, KeysAreCaseSensitiveAndMayHoldAnyBytes) {
  PreferenceStore store;
  store.set_int("Money", 1);
  store.set_int("money", 2);
  // The length of 3 is passed because a string built from the literal alone would stop at the NUL
  // and become "a".
  const std::string with_nul("a\0b", 3);
  store.set_int(with_nul, 3);
  EXPECT_EQ(store.get_int("Money"), 1);
  EXPECT_EQ(store.get_int("money"), 2);
  EXPECT_EQ(store.get_int(with_nul), 3);
  // A store that cut keys at the NUL would find 3 here.
  EXPECT_EQ(store.get_int("a"), 0);
}

// Writing what a key already holds must not reach the disk; a real change must.
struct WriteCase {
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void(PreferenceStore&)> before;
  std::function<void(PreferenceStore&)> write;
  // Says whether write must leave one pending key or none; the count in the test body holds only
  // while a case touches a single key.
  bool changes;
};

class PreferenceStoreWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PreferenceStoreWrites, OnlyRealChangesArePending) {
  const WriteCase& c = GetParam();
  PreferenceStore store;
  c.before(store);
  store.mark_saved();
  // Stops the case here if the baseline is not clean, since the checks after the write would then
  // say nothing about the write.
  ASSERT_FALSE(store.has_unsaved_changes());
  c.write(store);
  EXPECT_EQ(store.has_unsaved_changes(), c.changes);
  EXPECT_EQ(pending(store).size(), c.changes ? 1u : 0u);
}

// Two NaNs that differ only in the lowest bit. A NaN does not equal itself, so comparing with ==
// would make SameNaN look like a change; the cases need a comparison of bits.
const float kNaN = float_bits(0x7fc00000u);
const float kOtherNaN = float_bits(0x7fc00001u);

// Zero and negative zero are equal as floats but differ in the sign bit, so that write counts as a
// change. Int 0 and float 0.0 have the same 32 bits, so the kind has to be compared as well.
// Writing an empty text or a zero to a missing key is a change too, because the key then exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceStoreWrites,
    ::testing::Values(
        WriteCase{"SameInt", [](auto& s) { s.set_int("k", 5); }, [](auto& s) { s.set_int("k", 5); }, false},
        WriteCase{"OtherInt", [](auto& s) { s.set_int("k", 5); }, [](auto& s) { s.set_int("k", 6); }, true},
        WriteCase{"SameFloat", [](auto& s) { s.set_float("k", 1.25f); }, [](auto& s) { s.set_float("k", 1.25f); },
                  false},
        WriteCase{"ZeroToNegativeZero", [](auto& s) { s.set_float("k", 0.0f); },
                  [](auto& s) { s.set_float("k", -0.0f); }, true},
        WriteCase{"NegativeZeroAgain", [](auto& s) { s.set_float("k", -0.0f); },
                  [](auto& s) { s.set_float("k", -0.0f); }, false},
        WriteCase{"SameNaN", [](auto& s) { s.set_float("k", kNaN); }, [](auto& s) { s.set_float("k", kNaN); }, false},
        WriteCase{"OtherNaN", [](auto& s) { s.set_float("k", kNaN); }, [](auto& s) { s.set_float("k", kOtherNaN); },
                  true},
        WriteCase{"SameText", [](auto& s) { s.set_string("k", "xy"); }, [](auto& s) { s.set_string("k", "xy"); },
                  false},
        WriteCase{"OtherText", [](auto& s) { s.set_string("k", "xy"); }, [](auto& s) { s.set_string("k", "xyy"); },
                  true},
        WriteCase{"EmptyTextOnMissingKeyCreatesIt", [](auto&) {}, [](auto& s) { s.set_string("k", ""); }, true},
        WriteCase{"ZeroOnMissingKeyCreatesIt", [](auto&) {}, [](auto& s) { s.set_int("k", 0); }, true},
        WriteCase{"SameBitsOtherKind", [](auto& s) { s.set_int("k", 0); }, [](auto& s) { s.set_float("k", 0.0f); },
                  true},
        WriteCase{"DeleteMissing", [](auto&) {}, [](auto& s) { s.delete_key("k"); }, false},
        WriteCase{"DeleteExisting", [](auto& s) { s.set_int("k", 1); }, [](auto& s) { s.delete_key("k"); }, true},
        WriteCase{"GenericSetSameValue", [](auto& s) { s.set_float("k", -0.0f); },
                  [](auto& s) { s.set("k", PrefValue(-0.0f)); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Short texts compare word by word: a change in any one byte, at any length,
// is a change, and an equal copy from elsewhere in memory is not.
TEST(PreferenceStore, TextWriteSeesAChangeInAnyByteAtAnyLength) {
  const engine::PrefKey key("TextWriteSeesAChangeInAnyByte");
  // Lengths from 0 to 40 run past several machine words and leave tails of differing size after
  // the last whole word.
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    PreferenceStore store;
    store.set_string(key, text);
    store.mark_saved();
    const std::string copy = text;  // another buffer
    store.set_string(key, copy);
    EXPECT_FALSE(store.has_unsaved_changes()) << "the same " << length << " bytes";
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = text;
      // The text holds only letters, so a NUL differs at every position. It also shows that
      // neither the comparison nor the copy stops at a NUL.
      changed[at] = '\0';
      store.set_string(key, changed);
      EXPECT_TRUE(store.has_unsaved_changes()) << "byte " << at << " of " << length;
      EXPECT_EQ(store.get_string(key), changed);
      // Puts the text back and saves it, so that the next position starts clean and its result
      // depends on that one byte.
      store.set_string(key, text);
      store.mark_saved();
    }
    store.set_string(key, text + "z");
    EXPECT_TRUE(store.has_unsaved_changes()) << "one byte longer than " << length;
  }
}

TEST(PreferenceStore, PendingListsEachChangedKeyOnceWithItsLatestValue) {
  PreferenceStore store;
  store.set_int("kept", 1);
  store.set_int("gone", 1);
  store.mark_saved();

  // A hundred writes, the last of them 99, must end as one pending entry with that value.
  for (int i = 0; i < 100; ++i) store.set_int("kept", i);
  store.set_string("new", "a");
  store.set_string("new", "b");
  store.delete_key("gone");
  store.set_int("brief", 3);  // created and deleted before any save
  store.delete_key("brief");

  auto changes = pending(store);
  // Four and not three: "brief" was never saved, yet it is still listed as a deletion. The size is
  // checked first because operator[] would also give nullopt for a key that is not in the map.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes["kept"], PrefValue(99));
  EXPECT_EQ(changes["new"], PrefValue(std::string("b")));
  EXPECT_EQ(changes["gone"], std::nullopt);
  EXPECT_EQ(changes["brief"], std::nullopt);
  EXPECT_FALSE(store.deleted_all_since_save());

  store.mark_saved();
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_TRUE(pending(store).empty());
  // Only "kept" and "new" are left; deleted keys do not count.
  EXPECT_EQ(store.size(), 2u);
  // A deleted key written again after its deletion was saved is a change again.
  store.set_int("gone", 7);
  EXPECT_EQ(pending(store).size(), 1u);
  EXPECT_EQ(store.get_int("gone"), 7);
}

TEST(PreferenceStore, DeleteAllClearsEverythingAndOnlyLaterWritesArePending) {
  PreferenceStore store;
  store.set_float("Money", 12.5f);
  store.set_int("Music", 1);
  store.set_string("abc", "xy");
  store.mark_saved();
  // Leaves a pending write for delete_all to drop.
  store.set_int("Music", 0);

  store.delete_all();
  EXPECT_TRUE(store.empty());
  EXPECT_FALSE(store.has_key("Money"));
  EXPECT_TRUE(store.has_unsaved_changes());
  EXPECT_TRUE(store.deleted_all_since_save());
  // Deleting all is recorded as one flag and not as a deletion for each key. Whoever saves must
  // therefore read deleted_all_since_save as well as the list, and clear the old rows before
  // writing the listed ones.
  EXPECT_TRUE(pending(store).empty());

  // The roster reset stores a few keys again right after deleting all.
  store.set_float("Money", 12.5f);
  store.set_string("ThePlayerIs", "Andrew");
  auto changes = pending(store);
  EXPECT_EQ(changes.size(), 2u);
  // Money is pending although 12.5 is the value saved before, because the deletion does away with
  // the saved one.
  EXPECT_EQ(changes["Money"], PrefValue(12.5f));

  store.mark_saved();
  EXPECT_FALSE(store.deleted_all_since_save());
  EXPECT_FALSE(store.has_unsaved_changes());
}

TEST(PreferenceStore, DeleteAllOfAnEmptyStoreChangesNothing) {
  PreferenceStore store;
  store.delete_all();
  EXPECT_FALSE(store.has_unsaved_changes());
}

TEST(PreferenceStore, EntriesComeInByteOrderOfKeyWithoutDeletedKeys) {
  PreferenceStore store;
  for (const char* key : {"b", "a", "B", "ab", "_", "z", "gone"}) store.set_int(key, 1);
  store.delete_key("gone");
  std::vector<std::string> keys;
  for (const auto& entry : store.entries()) keys.emplace_back(entry.key);
  // In bytes, "B" is 0x42, "_" is 0x5f and "a" is 0x61, so capitals and the underscore come before
  // small letters, and "a" comes before the longer "ab".
  EXPECT_EQ(keys, (std::vector<std::string>{"B", "_", "a", "ab", "b", "z"}));
}

TEST(PreferenceStore, LoadedValuesAreNotPendingAndResetForgetsEverything) {
  PreferenceStore store;
  store.load_saved("CycleLevel", PrefValue(4));
  store.load_saved("Money", PrefValue(2.5f));
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_EQ(store.get_int("CycleLevel"), 4);
  // The loaded 4 counts as already saved, so writing 4 again is no change.
  store.set_int("CycleLevel", 4);
  EXPECT_FALSE(store.has_unsaved_changes());

  store.set_int("CycleLevel", 5);
  store.delete_all();
  // The change and the delete_all before it leave the store with something to save. Unlike
  // delete_all, reset drops that record too and leaves nothing to write.
  store.reset();
  EXPECT_TRUE(store.empty());
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_FALSE(store.deleted_all_since_save());
}

}  // namespace

// The export file and its checker: what an export writes reads back bit for
// bit, and a damaged file is refused whole, naming its fault.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>

#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_import_check.h"

namespace {

using engine::PreferenceStore;

// The round trip runs in memory: the store becomes the text of an export, and check_import_file
// turns that text back into rows. Each row is then looked up in the original store, so a wrong
// key, kind or bit shows up under the key's own trace.
TEST(PrefsImportTest, AnExportReadsBackToTheSameKeysKindsAndBits) {
  PreferenceStore store;
  // Values that a careless number format would lose: 0.1f has no exact decimal of a few digits,
  // -0.0f can drop its sign, the smallest denormal can round to zero, and 3.0f or 1e20f can be
  // written like whole numbers yet must come back as floats.
  const float floats[] = {0.1f, -0.0f, 111.58809661865234f, FLT_MAX, -FLT_MAX, FLT_MIN,
                          std::numeric_limits<float>::denorm_min(), 16777215.0f, 1e20f, 3.0f};
  for (std::size_t i = 0; i < std::size(floats); ++i) store.set_float("f" + std::to_string(i), floats[i]);
  // Both ends of the 32-bit range must pass; the refusal cases further down include -2147483649,
  // one below this minimum.
  store.set_int("min", INT32_MIN);
  store.set_int("max", INT32_MAX);
  store.set_int("zero", 0);
  // The quotes, the backslash and the tab need escaping in JSON. A tab is allowed here because
  // this is a value; in a key it is refused.
  store.set_string("name", "\xC3\xA9t\xC3\xA9 \"quoted\" \\ back\ttab");
  store.set_string("empty", "");
  store.set_string("Item.Bike \xF0\x9F\x9A\xB2", "owned");

  const engine::Result<engine::PrefRows> rows = engine::check_import_file(engine::export_save_file(store));
  ASSERT_TRUE(rows) << rows.error();
  // Equal counts close the gap the loop leaves: the loop finds rows that the store lacks, but not
  // keys that the export dropped. Here both sides must hold 16.
  ASSERT_EQ(rows->size(), store.size());
  for (const engine::PrefRow& row : *rows) {
    SCOPED_TRACE(row.key);
    const engine::PrefValue* held = store.find(row.key);
    ASSERT_NE(held, nullptr);
    // A plain float comparison would not do, since -0.0f == 0.0f holds and a lost sign would pass.
    EXPECT_TRUE(engine::same_value(row.value, *held));
  }
}

// No keys is a valid save, so the result must be a success holding an empty list, not an error.
TEST(PrefsImportTest, AnEmptySaveExportsAndImportsAsNoKeys) {
  const engine::Result<engine::PrefRows> rows = engine::check_import_file(engine::export_save_file(PreferenceStore()));
  ASSERT_TRUE(rows) << rows.error();
  EXPECT_TRUE(rows->empty());
}

// Puts `entries` between the brackets as it stands, with no escaping or checking, so a case can
// pass broken JSON. The caller writes the commas between entries.
std::string file_with(const std::string& entries) {
  return R"({"format": "gymtap-save", "version": 1, "prefs": [)" + entries + "]}";
}

TEST(PrefsImportTest, ADamagedFileIsRefusedWholeWithItsFaultNamed) {
  struct Case {
    const char* name;
    // A std::string keeps its length across an embedded NUL, which the case with bytes after a NUL
    // depends on.
    std::string text;
    // Matched as a part of the error, so a case can pin the position, such as prefs[1], or just
    // the reason.
    const char* fault;
  };
  // A sound entry to set beside a bad one: in good + ", 5" it takes index 0, so the fault must be
  // reported at prefs[1], and the sound entry does not save the file.
  const std::string good = R"({"key": "Money", "kind": "float", "value": 602.5})";
  // Some inputs are picked for their numbers. The opening of the file is 50 characters long, so a
  // cut at 60 ends inside the first key, after its M. 4294967296 is 2^32, which would become 0 if
  // cut to 32 bits. 1e39 fits a double but not a float, while 1e999 fits neither. The 9 MiB of
  // spaces is not JSON either, so the size has to be reported ahead of the syntax.
  const Case cases[] = {
      {"cut short", file_with(good).substr(0, 60), "not JSON"},
      {"not JSON at all", "Money=602", "not JSON"},
      {"a list, not an object", "[1, 2]", "not a JSON object"},
      {"another format", R"({"format": "other", "version": 1, "prefs": []})", "not a saved game"},
      {"a later version", R"({"format": "gymtap-save", "version": 2, "prefs": []})", "unknown version"},
      {"an unknown field", R"({"format": "gymtap-save", "version": 1, "prefs": [], "cheat": 1})", "unknown field \"cheat\""},
      {"no prefs", R"({"format": "gymtap-save", "version": 1})", "\"prefs\" must be a list"},
      {"an entry that is not an object", file_with(good + ", 5"), "prefs[1]: an entry must be an object"},
      {"an entry with no key", file_with(R"({"kind": "int", "value": 1})"), "prefs[0]: \"key\" must be a string"},
      {"an empty key", file_with(R"({"key": "", "kind": "int", "value": 1})"), "prefs[0] (\"\"): the key is empty"},
      {"a key with a control character", file_with(R"({"key": "a\nb", "kind": "int", "value": 1})"),
       "the key holds a control character"},
      {"a key too long", file_with(R"({"key": ")" + std::string(300, 'k') + R"(", "kind": "int", "value": 1})"),
       "the key is 300 bytes long (at most 256)"},
      {"a key twice", file_with(good + "," + good), "prefs[1] (\"Money\"): the key appears twice"},
      {"an unknown kind", file_with(R"({"key": "a", "kind": "bool", "value": true})"), "unknown kind \"bool\""},
      {"a text under an int", file_with(R"({"key": "Level", "kind": "int", "value": "5"})"),
       "prefs[0] (\"Level\"): an int needs a whole number, not string"},
      {"a fraction under an int", file_with(R"({"key": "Level", "kind": "int", "value": 1.5})"), "not number 1.5"},
      {"an int beyond 32 bits", file_with(R"({"key": "Level", "kind": "int", "value": 4294967296})"),
       "the int 4294967296 does not fit 32 bits"},
      {"an int below 32 bits", file_with(R"({"key": "Level", "kind": "int", "value": -2147483649})"), "does not fit 32 bits"},
      {"a number beyond a double", file_with(R"({"key": "Money", "kind": "float", "value": 1e999})"), "number overflow"},
      {"a float beyond float range", file_with(R"({"key": "Money", "kind": "float", "value": 1e39})"), "is out of range"},
      {"a null float (NaN)", file_with(R"({"key": "Money", "kind": "float", "value": null})"),
       "a float needs a number, not null"},
      {"a number under a text", file_with(R"({"key": "Name", "kind": "text", "value": 5})"), "a text needs a string"},
      {"a text too long", file_with(R"({"key": "Name", "kind": "text", "value": ")" + std::string(70000, 'x') + "\"}"),
       "the text is 70000 bytes long"},
      {"no value", file_with(R"({"key": "Name", "kind": "text"})"), "no \"value\""},
      {"an extra field in an entry", file_with(R"({"key": "a", "kind": "int", "value": 1, "x": 2})"), "unknown field \"x\""},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']'), "nests deeper than 8"},
      {"too big", std::string(9u << 20, ' '), "bytes long (at most 8388608)"},
      {"a second prefs member that would wipe the save",
       R"({"format": "gymtap-save", "version": 1, "prefs": [)" + good + R"(], "prefs": []})",
       "the member \"prefs\" appears twice"},
      {"a member twice inside an entry", file_with(R"({"key": "a", "kind": "int", "value": 1, "value": 2})"),
       "the member \"value\" appears twice"},
      {"a key with a C1 control character (U+0085)", file_with(R"({"key": "a\u0085b", "kind": "int", "value": 1})"),
       "the key holds a control character"},
      {"a key with DEL", file_with(R"({"key": "a\u007fb", "kind": "int", "value": 1})"), "the key holds a control character"},
      {"a NUL byte with a file after it", file_with(good) + std::string(1, '\0') + "garbage", "a NUL byte at byte"},
      {"bytes after the value", file_with(good) + " {}", "not JSON"},
      {"a text that is not UTF-8", file_with(std::string(R"({"key": "Name", "kind": "text", "value": "a)") + "\xFF\"}"), "not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Result<engine::PrefRows> rows = engine::check_import_file(c.text);
    // An accepted file ends the whole test here, because error() below is only meaningful for a
    // refusal; a wrong message merely fails its own case and the loop goes on.
    ASSERT_FALSE(rows);
    EXPECT_NE(rows.error().find(c.fault), std::string::npos) << rows.error();
  }
}

// What one side writes the other reads: every value the import refuses,
// the export refuses too (never a file that cannot come back, and never a
// silent U+FFFD for a byte that is not UTF-8).
TEST(PrefsImportTest, TheExportRefusesEveryKeyAndValueTheImportWould) {
  // Each case is put to check_exportable and, where the fault survives the writing, to the import
  // checker as well, so the two sets of rules cannot drift apart unnoticed.
  struct Case {
    const char* name;
    std::string key;
    engine::PrefValue value;
    const char* fault;
    bool import_sees_it = true;  // false: the export would have written U+FFFD instead
  };
  // The type of the initializer picks the kind: 1 makes an int, a std::string a text. The literal
  // "a\xC2\x85" "b" is split because b is a hex digit and would otherwise be read as part of the
  // escape.
  const std::vector<Case> cases = {
      {"a 70,000-byte text", "Name", std::string(70000, 'x'), "the text is 70000 bytes long"},
      {"an empty key", "", 1, "the key is empty"},
      {"a 300-byte key", std::string(300, 'k'), 1, "the key is 300 bytes long"},
      {"a key with a control character", "a\tb", 1, "the key holds a control character"},
      {"a key with a C1 control character", "a\xC2\x85" "b", 1, "the key holds a control character"},
      {"a key that is not UTF-8", "a\xFF", 1, "the key is not UTF-8", false},
      {"a text that is not UTF-8", "Name", std::string("caf\xE9"), "the text is not UTF-8", false},
      {"an overlong form", "Name", std::string("\xC0\xAF"), "the text is not UTF-8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreferenceStore store;
    // A sound key beside the bad one: a single bad entry must be enough to refuse the whole store.
    store.set_int("Money", 5);
    store.load_saved(c.key, c.value);
    const engine::Status refused = engine::check_exportable(store);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find(c.fault), std::string::npos) << refused.error();
    if (c.import_sees_it) {
      // The export is written here in spite of the refusal, to show that the import turns down the
      // same value. Bytes that are not UTF-8 are left out, since a U+FFFD in their place is valid
      // text that the import has no reason to refuse.
      EXPECT_FALSE(engine::check_import_file(engine::export_save_file(store))) << "the import refuses it too";
    }
  }
  // The counterpart to the refusals, without which a check that refused everything would pass. A
  // text of 65536 bytes is still accepted where 70000 is not, and a key may hold spaces and emoji.
  PreferenceStore fine;
  fine.set_string("Item.Bike \xF0\x9F\x9A\xB2", std::string(65536, 'x'));
  EXPECT_TRUE(engine::check_exportable(fine));
}

}  // namespace

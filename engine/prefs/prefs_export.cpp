/*
 * Builds the JSON text of a saved game by hand in one string, and separately tests every entry
 * against the key and value rules. Neither function calls the other, so a caller that needs a file
 * which reads back must run check_exportable first.
 */
#include "engine/prefs/prefs_export.h"

#include "engine/prefs/pref_rules.h"
#include "engine/prefs/prefs_json.h"

namespace engine {

std::string export_save_file(const PreferenceStore& store) {
  std::string out = std::string("{\"format\": \"") + kSaveFileFormat + "\", \"version\": " + std::to_string(kSaveFileVersion) +
                    ", \"prefs\": [";
  bool first = true;
  for (const PreferenceStore::Entry& entry : store.entries()) {
    // The separator goes before an entry, so the last one gets no trailing comma.
    out += first ? "\n" : ",\n";
    first = false;
    out += "  {\"key\": ";
    append_json_text(out, entry.key);
    out += ", \"kind\": \"";
    out += to_string(kind_of(entry.value));
    out += "\", \"value\": ";
    if (const int32_t* i = std::get_if<int32_t>(&entry.value))
      out += std::to_string(*i);
    else if (const float* f = std::get_if<float>(&entry.value))
      append_json_float(out, *f);
    else
      append_json_text(out, std::get<std::string>(entry.value));
    out += '}';
  }
  out += "\n]}\n";
  return out;
}

}  // namespace engine

namespace engine {

Status check_exportable(const PreferenceStore& store) {
  for (const PreferenceStore::Entry& entry : store.entries()) {
    Status fits = check_pref_key(entry.key);
    if (fits) fits = check_pref_value(entry.value);
    if (fits) continue;
    std::string shown;
    // A key that broke the rules may be long or hold odd characters: it is quoted as JSON and cut
    // to 40 bytes.
    append_json_text(shown, std::string_view(entry.key).substr(0, 40));
    return failure("key " + shown + (entry.key.size() > 40 ? "..." : "") + ": " + fits.error());
  }
  return {};
}

}  // namespace engine

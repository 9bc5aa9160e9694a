/*
 * Turns a built-in JSON file and an optional override into checked settings. Text is read, tested
 * for excess nesting, parsed, and then walked by the read functions, which share one JsonFields so
 * that a single pass gathers many errors. The built-in document must be valid by itself before the
 * override is merged over a copy of it and the result is checked again. A bad override never costs
 * the caller the built-in settings; its errors are reported and the built-in values stay.
 */
#include "engine/config/settings.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/config/json_fields.h"
#include "engine/core/json_nesting.h"
#include "engine/core/log.h"

namespace engine {

using nlohmann::json;

namespace {

// Hexadecimal digits in groups of the given lengths separated by '-'.
bool hex_groups(const std::string& text, std::initializer_list<std::size_t> groups) {
  // One position runs through the whole text. For groups 8-4-4-4-12 it must pass 32 digits and 4
  // hyphens, 36 characters in all.
  std::size_t pos = 0;
  bool first = true;
  for (std::size_t length : groups) {
    if (!first) {
      if (pos >= text.size() || text[pos] != '-') return false;
      ++pos;
    }
    first = false;
    for (std::size_t i = 0; i < length; ++i, ++pos) {
      if (pos >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[pos]))) return false;
    }
  }
  // Text left over after the last group makes the match fail.
  return pos == text.size();
}

// Reads a list of named entries into out. Problems are reported through fields and do not stop the
// loop, so later entries are still checked.
void read_entries(JsonFields& fields, const json& parent, const std::string& path, std::string_view key,
                  std::vector<ServiceEntry>& out) {
  const json* list = fields.member(parent, path, key);
  if (list == nullptr) return;
  const std::string list_path = JsonFields::join(path, key);
  if (!list->is_array()) {
    fields.error(list_path, std::string("expected an array, found ") + JsonFields::kind(*list));
    return;
  }
  // Emptied only once the value is known to be an array; a missing or mistyped list leaves out as
  // it was.
  out.clear();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string entry_path = JsonFields::index(list_path, i);
    const json* entry = fields.object((*list)[i], entry_path);
    if (entry == nullptr) continue;
    fields.known_keys(*entry, entry_path, {"name", "title", "platform_id"});
    ServiceEntry read;
    fields.read(*entry, entry_path, "name", read.name);
    fields.read(*entry, entry_path, "title", read.title);
    fields.read(*entry, entry_path, "platform_id", read.platform_id);
    // The search does not stop at a match, so a third entry with the same name gets two errors,
    // one for each earlier entry. Empty names are not compared.
    for (std::size_t j = 0; j < out.size(); ++j) {
      if (!read.name.empty() && out[j].name == read.name)
        fields.error(JsonFields::join(entry_path, "name"),
                     "duplicate name \"" + read.name + "\" (also at " + JsonFields::index(list_path, j) + ")");
    }
    out.push_back(std::move(read));
  }
}

// Fills ads in place. A missing or mistyped inner object is reported and its fields skipped, but
// the rest of the section is still checked.
void read_ads(JsonFields& fields, const json& root, AdSettings& ads) {
  const json* value = fields.member(root, "", "ads");
  const json* object = value != nullptr ? fields.object(*value, "ads") : nullptr;
  if (object == nullptr) return;
  const std::string path = "ads";
  fields.known_keys(*object, path,
                    {"units", "test_devices", "latency_seconds", "video_seconds", "interstitial_close_seconds",
                     "network_mode", "auto_viewer"});

  const json* units_value = fields.member(*object, path, "units");
  if (const json* units = units_value ? fields.object(*units_value, path + ".units") : nullptr) {
    const std::string units_path = path + ".units";
    fields.known_keys(*units, units_path, {"rewarded", "banner", "interstitial"});
    fields.read(*units, units_path, "rewarded", ads.rewarded_unit_id);
    fields.read(*units, units_path, "banner", ads.banner_unit_id);
    fields.read(*units, units_path, "interstitial", ads.interstitial_unit_id);
  }

  const json* devices_value = fields.member(*object, path, "test_devices");
  if (const json* devices = devices_value ? fields.object(*devices_value, path + ".test_devices") : nullptr) {
    const std::string devices_path = path + ".test_devices";
    fields.known_keys(*devices, devices_path, {"rewarded", "banner"});
    fields.read(*devices, devices_path, "rewarded", ads.rewarded_test_device);
    // An empty device id is accepted and means the format check is skipped; a filled one must be
    // 32 digits with no hyphens, unlike the banner's id below.
    if (!ads.rewarded_test_device.empty() && !hex_groups(ads.rewarded_test_device, {32}))
      fields.error(devices_path + ".rewarded", "expected 32 hexadecimal digits");
    fields.read(*devices, devices_path, "banner", ads.banner_test_device);
    if (!ads.banner_test_device.empty() && !hex_groups(ads.banner_test_device, {8, 4, 4, 4, 12}))
      fields.error(devices_path + ".banner", "expected hexadecimal digits in the form 8-4-4-4-12");
  }

  // Zero is a valid latency or interstitial close time, but a video must last at least 0.1 s.
  fields.read(*object, path, "latency_seconds", ads.latency_seconds, 0.0, 60.0);
  fields.read(*object, path, "video_seconds", ads.video_seconds, 0.1, 600.0);
  fields.read(*object, path, "interstitial_close_seconds", ads.interstitial_close_seconds, 0.0, 60.0);
  std::string mode;
  fields.read(*object, path, "network_mode", mode);
  // An empty mode leaves the network mode at the value it already had.
  if (!mode.empty()) {
    if (auto parsed = parse_ad_network_mode(mode)) ads.network_mode = *parsed;
    else fields.error(path + ".network_mode", "expected fill, nofill, fail or close, found \"" + mode + "\"");
  }
  fields.read(*object, path, "auto_viewer", ads.auto_viewer);
}

// Reads the services section in the same way as the ads; both lists are attempted even if the
// first has errors.
void read_services(JsonFields& fields, const json& root, ServicesSettings& services) {
  const json* value = fields.member(root, "", "services");
  const json* object = value != nullptr ? fields.object(*value, "services") : nullptr;
  if (object == nullptr) return;
  const std::string path = "services";
  fields.known_keys(*object, path, {"sign_in_seconds", "leaderboards", "achievements"});
  fields.read(*object, path, "sign_in_seconds", services.sign_in_seconds, 0.0, 60.0);
  read_entries(fields, *object, path, "leaderboards", services.leaderboards);
  read_entries(fields, *object, path, "achievements", services.achievements);
}

std::optional<Settings> parse_settings(const json& root, const std::string& file, std::vector<std::string>& errors) {
  // JsonFields notes how many errors exist when it is built, so failed() below counts only those
  // added by this parse and not earlier ones in the same vector.
  JsonFields fields(file, errors);
  const json* object = fields.object(root, "");
  if (object == nullptr) return std::nullopt;
  fields.known_keys(*object, "", {"privacy_policy_url", "ads", "services"});
  Settings settings;
  // Optional: without one the game opens the privacy page it ships with.
  if (object->contains("privacy_policy_url")) fields.read(*object, "", "privacy_policy_url", settings.privacy_policy_url);
  const std::string& url = settings.privacy_policy_url;
  // Calling rfind with position 0 can match only at the start, so this is a prefix test. It is
  // case-sensitive, and an empty address passes.
  if (!url.empty() && url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
    fields.error("privacy_policy_url", "expected a web address starting with https:// or http://");
  read_ads(fields, *object, settings.ads);
  read_services(fields, *object, settings.services);
  // Checked only after both sections are read, so the caller gets their errors together; partly
  // filled settings are never returned.
  if (fields.failed()) return std::nullopt;
  return settings;
}

// The text of one of nlohmann's errors without its "[json.exception.kind.N] " prefix.
std::string json_reason(const json::exception& e) {
  // For example, "[json.exception.out_of_range.406] number overflow" becomes "number overflow";
  // text without the closing bracket is returned whole.
  const std::string what = e.what();
  const auto end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// The text of nlohmann's parse error without its "[json.exception...] parse error at ..." prefix.
std::string parse_reason(const json::parse_error& e) {
  std::string what = e.what();
  // Cuts after the first ": " that follows "column ", because parse_json writes its own line and
  // column. If either mark is absent, the whole message is kept.
  const auto column = what.find("column ");
  const auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Returns the file's bytes unchanged. An empty file counts as read and gives empty text, which the
// JSON parser then refuses.
std::optional<std::string> read_text(const std::filesystem::path& file, std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": cannot be read");
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::optional<json> parse_json(const std::string& file, const std::string& text, std::vector<std::string>& errors) {
  // Done before parsing, so that deep text is refused before a document is built from it;
  // merge_into recurses once per level of nested objects.
  if (auto too_deep = find_excess_nesting(text)) {
    errors.push_back(file + ": " + too_deep->path + ": " + too_deep->reason);
    return std::nullopt;
  }
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // Line and column from the byte offset: easier to act on than an offset.
    const std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    errors.push_back(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                     parse_reason(e));
    return std::nullopt;
  } catch (const json::exception& e) {
    // A number beyond a double ("1e400") is refused as out of range, not as a syntax error.
    errors.push_back(file + ": " + json_reason(e));
    return std::nullopt;
  }
}

// Objects merge key by key; anything else in the override replaces the base value.
void merge_into(json& base, const json& override_value) {
  // Arrays are not merged: an override with one leaderboard replaces the whole built-in list. A
  // null replaces the value too, it does not remove the key. Keys present only in base are kept.
  if (!base.is_object() || !override_value.is_object()) {
    base = override_value;
    return;
  }
  for (const auto& [key, value] : override_value.items()) {
    auto it = base.find(key);
    if (it == base.end()) base[key] = value;
    else merge_into(*it, value);
  }
}

}  // namespace

SettingsLoad load_settings(const std::filesystem::path& builtin_file, const std::filesystem::path& override_file,
                           Log& log) {
  // Read errors are held apart from the result because load_settings_texts logs its own errors;
  // adding them earlier would log them twice.
  SettingsLoad unread;
  const std::optional<std::string> builtin = read_text(builtin_file, unread.errors);
  std::optional<std::string> override_text;
  std::error_code ec;
  // The override is looked for only if the built-in file was read. Passing ec keeps exists from
  // throwing, and a failed lookup counts as no override.
  if (builtin && !override_file.empty() && std::filesystem::exists(override_file, ec)) {
    override_text = read_text(override_file, unread.errors);
    if (!override_text) unread.errors.push_back(override_file.string() + ": ignored; using the built-in settings " +
                                                builtin_file.string());
  }
  SettingsLoad result;
  // Without the built-in text the result keeps no settings, only the errors added below.
  if (builtin) result = load_settings_texts(builtin_file.string(), *builtin, override_file.string(), override_text, log);
  for (const auto& error : unread.errors) log.error("settings: " + error);
  // Read errors go to the front of the list, although they are logged after those from the texts.
  result.errors.insert(result.errors.begin(), unread.errors.begin(), unread.errors.end());
  return result;
}

// Does the work on texts already in memory, with the names used only in messages. It logs what it
// returns in errors, so callers should not log those again.
SettingsLoad load_settings_texts(const std::string& builtin_name, const std::string& builtin_text,
                                 const std::string& override_name, const std::optional<std::string>& override_text,
                                 Log& log) {
  SettingsLoad result;
  std::optional<json> builtin = parse_json(builtin_name, builtin_text, result.errors);
  if (builtin) result.settings = parse_settings(*builtin, builtin_name, result.errors);

  // An override cannot repair a broken built-in file: if that one fails, the override is not even
  // parsed.
  if (result.settings && override_text) {
    // A separate list shows whether the override itself failed, which decides if the notice below
    // is added.
    std::vector<std::string> override_errors;
    if (std::optional<json> override_json = parse_json(override_name, *override_text, override_errors)) {
      // Types are checked on the merged document, so every error found there
      // comes from the override: the built-in file alone was valid.
      json merged = *builtin;
      merge_into(merged, *override_json);
      // Settings and the flag change only after the whole merged document passes, so one bad
      // override value discards the entire override.
      if (auto settings = parse_settings(merged, override_name, override_errors)) {
        result.settings = std::move(settings);
        result.used_override = true;
      }
    }
    if (!override_errors.empty()) {
      override_errors.push_back(override_name + ": ignored; using the built-in settings " + builtin_name);
      result.errors.insert(result.errors.end(), override_errors.begin(), override_errors.end());
    }
  }
  for (const auto& error : result.errors) log.error("settings: " + error);
  return result;
}

}  // namespace engine

#include "engine/prefs/prefs_json.h"

#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A JSON type whose floating-point numbers are float32, so the serializer
// prints the shortest text for the float itself, not for its double widening.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace

std::string prefs_to_json(const PreferenceStore& store) {
  Json object = Json::object();
  for (const PreferenceStore::Entry& entry : store.entries()) {
    Json& slot = object[std::string(entry.key)];
    if (const int32_t* i = std::get_if<int32_t>(&entry.value))
      slot = static_cast<std::int64_t>(*i);
    else if (const float* f = std::get_if<float>(&entry.value))
      slot = *f;
    else
      slot = std::get<std::string>(entry.value);
  }
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine

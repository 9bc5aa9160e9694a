/*
 * Gathers complaints about a running session in one list, so a single bad value does not hide the
 * rest. Shown labels come first and are judged by their text alone through the small stateless
 * helpers; the saved preferences follow, judged by value. A label adds at most one complaint,
 * while a preference can add more than one.
 */
#include "tests/harness/bad_values/sane_screen.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"

namespace harness {

namespace {

// Counted in bytes, as std::string does; a text of exactly 200 still passes.
constexpr std::size_t kLongestLabel = 200;

const char* const kFloatKeys[] = {"Money", "FillLevelUi", "FillLevelPlayer", "FillLevelCycle", "FillLevelPullDown",
                                  "speed", "speedCycle", "Timer", "TimerDouble"};

// Only the text is lowered, so the word must come in lower case. A neighbouring letter rules a hit
// out: "Finance" holds "nan" but passes, while "NaN%" and "1inf" are caught.
bool has_word(std::string_view text, std::string_view word) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
    const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
    const std::size_t end = at + word.size();
    const bool ends = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
    if (starts && ends) return true;
  }
  return false;
}

// The minus must touch the digit: "$ -5" counts, "- 5" does not.
bool negative_number(std::string_view text) {
  // Adding to i rather than subtracting from size() keeps an empty text from wrapping round.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '-' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) return true;
  return false;
}

// "$ 1500" passes; "$ " alone, "$ 1,500" and "$ 1.5" do not.
bool money_shape(std::string_view text) {
  if (!text.starts_with("$ ") || text.size() == 2) return false;
  for (char c : text.substr(2))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string shown(std::string_view text) {
  return text.size() > 40 ? "\"" + std::string(text.substr(0, 40)) + "...\" (" + std::to_string(text.size()) + " chars)"
                          : "\"" + std::string(text) + "\"";
}

}  // namespace

// A null key skips its check. The fill range is tested negated because NaN fails both comparisons
// and so is still reported.
std::vector<std::string> insane_things(engine::Session& session, const char* played_level_key,
                                       const char* played_fill_key) {
  std::vector<std::string> problems;
  session.engine().for_each_shown([&](engine::SceneObject& object) {
    const engine::Label* label = object.label();
    if (label == nullptr || label->text.empty()) return;
    const std::string& text = label->text;
    const std::string where = "label " + object.name() + " shows " + shown(text);
    // The first match wins, so "$ nan" is reported as not a number rather than as bad money.
    if (text.size() > kLongestLabel) problems.push_back(where + ": endless text");
    else if (has_word(text, "nan") || has_word(text, "inf") || has_word(text, "infinity"))
      problems.push_back(where + ": not a number");
    else if (negative_number(text)) problems.push_back(where + ": a negative number");
    else if (text.starts_with("$") && !money_shape(text)) problems.push_back(where + ": not a sum of money");
  });
  const engine::PreferenceStore& prefs = session.prefs();
  if (played_level_key != nullptr && prefs.get_int(played_level_key) < 1)
    problems.push_back(std::string(played_level_key) + " is " + std::to_string(prefs.get_int(played_level_key)));
  // A played bar may pass 1 by one step before the level rises.
  if (played_fill_key != nullptr && !(prefs.get_float(played_fill_key) >= 0 && prefs.get_float(played_fill_key) < 1.1f))
    problems.push_back(std::string(played_fill_key) + " is " + std::to_string(prefs.get_float(played_fill_key)));
  // Only finiteness matters here; a negative value passes.
  for (const char* key : kFloatKeys)
    if (!std::isfinite(prefs.get_float(key)))
      problems.push_back(std::string(key) + " is " + std::to_string(prefs.get_float(key)));
  return problems;
}

}  // namespace harness

#pragma once

#include <string>
#include <vector>

namespace engine {
class Session;
}

namespace harness {

// What a player would call broken on the screen or in the saved game after
// play: "nan", "inf" or a negative number on a label, a money text that is
// not "$ " and digits, a label of endless text, money or a level bar that is
// no longer a number, and the level of a station just played below one.
// Empty when all is sane.
std::vector<std::string> insane_things(engine::Session& session, const char* played_level_key);

}  // namespace harness

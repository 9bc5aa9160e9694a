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
// no longer a number, and the station just played with a level below one or
// its bar's saved fill outside 0..1 (a bar that can never fill). Empty when all is sane.
std::vector<std::string> insane_things(engine::Session& session, const char* played_level_key,
                                       const char* played_fill_key);

}  // namespace harness

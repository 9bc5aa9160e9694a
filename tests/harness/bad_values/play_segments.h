#pragma once

#include <string>
#include <vector>

namespace harness {

// A short session of play as a player clicks through it, in pieces that each
// start from a launch on the home screen: one stuck piece (a button that a
// bad value hid) does not keep the others from running.
struct PlaySegment {
  std::string name;
  std::string script;
  const char* level_key = nullptr;  // the station this piece plays, if any
  const char* fill_key = nullptr;
};

std::vector<PlaySegment> play_segments();

}  // namespace harness

#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Content;
}

namespace harness {

struct BadValueCase;

// Makes a save as a first launch leaves it, every station at level 5 and
// its bar full,
// then puts the case's value into it. Returns an error text, or "" when the save holds the value.
std::string write_bad_save(const engine::Content& content, const std::filesystem::path& data, const BadValueCase& bad);

}  // namespace harness

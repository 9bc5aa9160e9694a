// Checks that the README's table of script commands is the one the command
// table makes, or (--write) writes it there.
//   script_commands_readme README.md [--write]
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/headless/script_commands.h"

// Compares the README's text, from the start marker through the line break after the end marker,
// with freshly made markdown, byte for byte. It returns 0 when they match or the table was
// rewritten, 1 when a marker is missing or the text differs, and 2 for wrong arguments. Without
// --write the file is only read.
int main(int argc, char** argv) {
  const bool write = argc == 3 && std::string(argv[2]) == "--write";
  if (argc != 2 && !write) {
    std::cerr << "usage: script_commands_readme README.md [--write]\n";
    return 2;
  }
  const std::string path = argv[1];
  std::stringstream read;
  read << std::ifstream(path, std::ios::binary).rdbuf();
  const std::string text = read.str();
  const std::size_t start = text.find(engine::kCommandsTableStart);
  // The search begins at the start marker, so an end marker earlier in the file is not taken.
  const std::size_t end_marker = text.find(engine::kCommandsTableEnd, start == std::string::npos ? 0 : start);
  if (start == std::string::npos || end_marker == std::string::npos) {
    std::cerr << path << ": no table of script commands (the lines " << engine::kCommandsTableStart << " and "
              << engine::kCommandsTableEnd << ")\n";
    return 1;
  }
  std::size_t end = end_marker + engine::kCommandsTableEnd.size();
  if (end < text.size() && text[end] == '\n') ++end;
  const std::string table = engine::script_commands_markdown();
  if (text.compare(start, end - start, table) == 0) return 0;
  if (write) {
    // The whole file is already in `text`, which matters because opening the stream empties it.
    std::ofstream(path, std::ios::binary) << text.substr(0, start) << table << text.substr(end);
    std::cout << path << ": the table of script commands was rewritten\n";
    return 0;
  }
  std::cerr << path << ": the table of script commands is not the one engine/headless/script_commands.cpp makes;\n"
            << "remake it with: script_commands_readme " << path << " --write\nIt should read:\n"
            << table;
  return 1;
}

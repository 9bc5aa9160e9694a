/*
 * Turns the program's arguments into a CommandLine, or into a message saying what is wrong with
 * them. Parsing goes in two passes: a loop reads the arguments one by one, then checks on the
 * finished options refuse combinations that cannot run together. Nothing is printed or opened
 * here; run() in main.cpp prints the error with the usage text and exits with 2. The usage text is
 * also input for man_page(), so its layout matters as much as its words.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace app {

// The one description of the command line: --help prints it and the man page
// is made from it (app/man_page.cpp), so the two never disagree.
const char* usage_text() {
  // man_page() reads this layout. A synopsis line starts with "usage: " or with seven spaces and
  // "gymtap"; an option's name is parted from its description by at least two spaces; a continued
  // line is blank for its first 20 columns. A line laid out otherwise lands in the wrong part of
  // the page.
  return "usage: gymtap [--data-dir DIR] [--seed N] [--verbose]\n"
         "       gymtap --headless --script FILE [--data-dir DIR] [--seed N] [--dump-prefs]\n"
         "       gymtap --export FILE | --import FILE [--data-dir DIR]\n"
         "       gymtap --help | --version\n"
         "\n"
         "  (no options)      play in a window: the mouse or a touch is the touch; Space holds it on a\n"
         "                    station; Tab, the arrows or a gamepad's D-pad move the focus, Enter or A\n"
         "                    presses, Escape or B goes back; F11 toggles full screen\n"
         "  --headless        run without a window or sound, at fixed 1/60 s frames, as fast as possible\n"
         "  --script FILE     the script to run headless (one command a line)\n"
         "  --data-dir DIR    where the saved game and gymtap.log live (default $XDG_DATA_HOME/gymtap,\n"
         "                    else ~/.local/share/gymtap)\n"
         "  --assets DIR      the content folder (default: where the game is installed)\n"
         "  --seed N          seed of the game's random numbers (default 1)\n"
         "  --dump-prefs      print every saved key as JSON on standard output at exit\n"
         "  --export FILE     write the saved game to FILE (JSON, every key with its kind)\n"
         "  --import FILE     check FILE whole and, only if all of it is good, make it the saved game\n"
         "                    (what it replaces is kept as the newest backup)\n"
         "  --verbose         show every line of the log on standard error, not only warnings\n"
         "  --quit-after-first-frame  quit once the window has drawn (for timing the start-up)\n"
         "  --version         the release of the game\n"
         "  --renderer software|gpu   draw with SDL's software renderer or an accelerated one\n"
         "                    (default: the GPU when the machine has one; screenshots in software)\n"
         "  --help            this text\n";
}

// GYMTAP_VERSION comes from the build and has to be a string, since it is appended as one.
std::string version_text() { return std::string("gymtap ") + GYMTAP_VERSION; }

// Stops at the first bad argument. When an option is repeated, the last value wins: "--seed 3
// --seed 5" gives 5.
engine::Result<CommandLine> parse_command_line(int argc, char** argv) {
  CommandLine options;
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves i onto it, so the loop does not read it again as an
    // option. It is taken whatever it looks like: "--script --headless" makes "--headless" the
    // script's name. Null means the arguments have run out.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto needs_value = [&] { return engine::failure(std::string(arg) + " needs a value"); };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--dump-prefs") {
      options.dump_prefs = true;
    } else if (arg == "--quit-after-first-frame") {
      options.quit_after_first_frame = true;
    } else if (arg == "--renderer") {
      const char* v = value();
      if (v == nullptr) return needs_value();
      // Wrapped in string_view so that the characters are compared, not the pointers.
      if (std::string_view(v) != "software" && std::string_view(v) != "gpu") {
        return engine::failure("--renderer is software or gpu");
      }
      options.renderer = v;
    } else if (arg == "--script") {
      const char* v = value();
      if (v == nullptr) return needs_value();
      options.script = v;
    } else if (arg == "--export" || arg == "--import") {
      // Both options share this branch; the test on arg below picks the field that takes the path.
      const char* v = value();
      if (v == nullptr) return needs_value();
      (arg == "--export" ? options.export_file : options.import_file) = v;
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (v == nullptr) return needs_value();
      options.data_dir = v;
    } else if (arg == "--assets") {
      const char* v = value();
      if (v == nullptr) return needs_value();
      options.assets_dir = v;
    } else if (arg == "--seed") {
      const char* v = value();
      if (v == nullptr) return needs_value();
      const std::string_view text = v;
      std::uint32_t seed = 0;
      // from_chars skips no spaces and takes no sign for an unsigned type, so " 5", "+5" and "-1"
      // fail, as does an empty value; 4294967296 fails as out of range.
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      // The end must be reached as well: "12x" parses as 12 without an error but stops at the x.
      if (ec != std::errc() || end != text.data() + text.size()) {
        return engine::failure("--seed needs a whole number from 0 to 4294967295");
      }
      options.seed = seed;
    } else {
      return engine::failure("unknown option " + std::string(arg));
    }
  }
  // Checked after the loop so that the order of the arguments does not matter: "--script f
  // --headless" is as good as the other way round.
  if (options.script && !options.headless) {
    return engine::failure("--script needs --headless");
  }
  // Once either is set, equal has_value() results mean both are set, which is refused; with just
  // one set they differ and it passes.
  if ((options.export_file || options.import_file) && (options.headless || options.export_file.has_value() == options.import_file.has_value())) {
    return engine::failure("--export and --import go alone (with --data-dir), one at a time");
  }
  // With the check on --script above, a script is now present exactly when headless is set;
  // run_headless() relies on it and reads the script without looking.
  if (options.headless && !options.script) {
    return engine::failure("--headless needs --script FILE");
  }
  return options;
}

}  // namespace app

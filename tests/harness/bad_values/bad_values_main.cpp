// Saved values the game never writes, one case at a time: each is put into a
// save, then the game is launched on it and played for a short while as a
// player clicks, piece by piece. The game must start, never crash or hang
// (each case runs in its own process, under a time limit; run in the
// -DGYMTAP_SANITIZE=ON build, a sanitizer report ends that process too), and
// show something sane afterwards. Prints one line per case and the figures.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/core/behaviour_type.h"
#include "engine/data/asset_content.h"
#include "engine/headless/script.h"
#include "engine/headless/script_runner.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "tests/harness/bad_values/bad_value_case.h"
#include "tests/harness/bad_values/bad_value_save.h"
#include "tests/harness/bad_values/play_segments.h"
#include "tests/harness/bad_values/sane_screen.h"
#include "tests/harness/support/harness_args.h"

namespace {

namespace fs = std::filesystem;

// Exit codes of a case's process; any other (a signal, a sanitizer's 1) is a crash.
constexpr int kSane = 0, kInsane = 10, kSetUpFailed = 11;

// The child: one case, start to end. Its findings go to `findings_fd`.
[[noreturn]] void run_case(const engine::Content& content, const fs::path& data, const harness::BadValueCase& bad,
                           unsigned seconds_allowed, int findings_fd) {
  ::alarm(seconds_allowed);  // a hang ends in SIGALRM
  // The game's own errors and any sanitizer report go with the findings.
  ::dup2(findings_fd, STDOUT_FILENO);
  ::dup2(findings_fd, STDERR_FILENO);
  ::close(findings_fd);
  if (const std::string error = harness::write_bad_save(content, data, bad); !error.empty()) {
    std::cout << "    set-up: " << error << "\n";
    _exit(kSetUpFailed);
  }
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  int problems = 0;
  for (const auto& segment : harness::play_segments()) {
    auto parsed = engine::parse_script(segment.script);
    if (!parsed) {
      std::cout << "    " << segment.name << ":" << parsed.error().line << ": " << parsed.error().message << "\n";
      _exit(kSetUpFailed);
    }
    engine::Script script = std::move(*parsed);
    script.file = segment.name;
    engine::ScriptRunner::Hooks hooks;
    hooks.launch = [&](double clock_offset_seconds) {
      engine::Session::Options options;
      options.data_dir = data;
      options.clock_offset_seconds = clock_offset_seconds;
      auto session = std::make_unique<engine::Session>(log, content, std::move(options));
      session->start();
      return session;
    };
    std::ostringstream out, err;
    engine::ScriptRunner runner(std::move(hooks), out, err);
    // A click that finds its button hidden stops this piece only; what counts is the screen after it.
    if (runner.run(script) != 0) std::cout << "    " << segment.name << " stopped: " << err.str().substr(0, 300);
    if (runner.session() == nullptr) continue;
    for (const auto& problem : harness::insane_things(*runner.session(), segment.level_key, segment.fill_key)) {
      std::cout << "    after " << segment.name << ": " << problem << "\n";
      ++problems;
    }
  }
  std::cout.flush();
  _exit(problems == 0 ? kSane : kInsane);
}

}  // namespace

int main(int argc, char** argv) {
  const harness::HarnessArgs args(argc, argv, {"case-seconds", "only", "assets"});
  if (!args.problem().empty()) {
    std::cerr << "bad_values: " << args.problem()
              << "\nusage: bad_values [--long] [--case-seconds S] [--only TEXT] [--assets DIR]\n";
    return 2;
  }
  const auto seconds_allowed = static_cast<unsigned>(args.number("case-seconds", 120, 120));
  const auto only = args.text("only");
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  const engine::AssetContent content(args.text("assets").value_or(GYMTAP_HARNESS_ASSETS), registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-bad-values-" + std::to_string(::getpid()));

  int cases = 0, sane = 0, insane = 0, crashed = 0, hung = 0, set_up_failed = 0;
  for (const auto& bad : harness::bad_value_cases(args.long_form())) {
    if (only && bad.name.find(*only) == std::string::npos) continue;
    ++cases;
    fs::remove_all(data);
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(fds[0]);
      run_case(content, data, bad, seconds_allowed, fds[1]);
    }
    ::close(fds[1]);
    std::string findings;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) findings.append(chunk, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const char* verdict = "sane";
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
      verdict = "HUNG";
      ++hung;
    } else if (WIFSIGNALED(status) ||
               (WEXITSTATUS(status) != kSane && WEXITSTATUS(status) != kInsane && WEXITSTATUS(status) != kSetUpFailed)) {
      verdict = "CRASHED";
      ++crashed;
    } else if (WEXITSTATUS(status) == kInsane) {
      verdict = "NOT SANE";
      ++insane;
    } else if (WEXITSTATUS(status) == kSetUpFailed) {
      verdict = "SET-UP FAILED";
      ++set_up_failed;
    } else {
      ++sane;
    }
    std::printf("%-13s %s\n%s", verdict, bad.name.c_str(), findings.c_str());
    std::fflush(stdout);
  }
  fs::remove_all(data);
  std::printf("cases: %d, sane: %d, not sane: %d, crashed: %d, hung: %d, set-up failed: %d\n", cases, sane, insane,
              crashed, hung, set_up_failed);
  return cases > 0 && sane == cases ? 0 : 1;
}

// Kills the game with SIGKILL at random moments of random play, again and
// again on one data folder, and checks each time what the next launch finds:
// a sound file, nothing moved aside, exactly one of the states the game held
// where it may commit, never an older one than before, and at most half a
// second of play lost. Prints its figures; exits 1 on any fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/data/asset_content.h"
#include "game/game_behaviours.h"
#include "tests/harness/kills/frame_report.h"
#include "tests/harness/kills/random_player.h"
#include "tests/harness/kills/report_pipe.h"
#include "tests/harness/support/harness_args.h"
#include "tests/harness/support/saved_folder.h"

namespace {

namespace fs = std::filesystem;
using harness::FrameReport;

constexpr double kMaxLossSeconds = 0.5;

struct Settings {
  std::int64_t kills;
  std::int64_t max_play_ms;  // each run is killed at a uniform moment up to this long after it starts
  std::int64_t fresh_every;  // every so many kills the folder starts empty: kills during a first launch
  std::uint32_t seed;
};

struct Figures {
  std::int64_t kills = 0, fresh_starts = 0, killed_starting = 0;
  std::int64_t frames_played = 0;
  std::int64_t bad_integrity = 0, moved_aside = 0, unknown_state = 0, older_state = 0, over_half_second = 0;
  std::vector<double> loss_ms, since_newest_ms;
  std::int64_t stalled_over_half_second = 0;
  std::int64_t most_frames_lost = 0;

  std::int64_t faults() const { return bad_integrity + moved_aside + unknown_state + older_state + over_half_second; }
};

// Empties the folder; the state a launch on it reads is the empty store.
FrameReport empty_folder(const fs::path& data) {
  fs::remove_all(data);
  FrameReport empty;
  empty.digest = harness::inspect_saved_folder(data, harness::kFrameKey).digest;
  empty.wall_ns = harness::steady_now_ns();
  return empty;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void print_figures(const Figures& f, const Settings& s) {
  std::printf("kills: %lld (runs killed at a random moment up to %lld ms in; %lld on an empty folder)\n",
              static_cast<long long>(f.kills), static_cast<long long>(s.max_play_ms),
              static_cast<long long>(f.fresh_starts));
  std::printf("killed while starting (no frame since the last launch): %lld\n", static_cast<long long>(f.killed_starting));
  std::printf("frames played in all: %lld\n", static_cast<long long>(f.frames_played));
  std::printf("integrity_check not ok: %lld\n", static_cast<long long>(f.bad_integrity));
  std::printf("saves moved aside: %lld\n", static_cast<long long>(f.moved_aside));
  std::printf("reopened state not one the game held at a commit point: %lld\n",
              static_cast<long long>(f.unknown_state));
  std::printf("reopened state older than the one before: %lld\n", static_cast<long long>(f.older_state));
  std::printf("wall time of play lost (ms): median %.3f, 99th percentile %.3f, most %.3f; over %.1f s: %lld\n",
              percentile(f.loss_ms, 0.5), percentile(f.loss_ms, 0.99), percentile(f.loss_ms, 1.0), kMaxLossSeconds,
              static_cast<long long>(f.over_half_second));
  std::printf("from the newest commit point to the kill (ms): median %.3f, 99th percentile %.3f, most %.3f; "
              "over %.1f s: %lld (not play: start-up or a stall)\n",
              percentile(f.since_newest_ms, 0.5), percentile(f.since_newest_ms, 0.99),
              percentile(f.since_newest_ms, 1.0), kMaxLossSeconds, static_cast<long long>(f.stalled_over_half_second));
  std::printf("most frames lost: %lld\n", static_cast<long long>(f.most_frames_lost));
}

}  // namespace

int main(int argc, char** argv) {
  const harness::HarnessArgs args(argc, argv, {"kills", "max-ms", "fresh-every", "seed", "assets"});
  if (!args.problem().empty()) {
    std::cerr << "kills: " << args.problem()
              << "\nusage: kills [--long] [--kills N] [--max-ms MS] [--fresh-every N] [--seed N] [--assets DIR]\n";
    return 2;
  }
  const Settings settings{args.number("kills", 30, 2000), args.number("max-ms", 300, 600),
                          std::max<std::int64_t>(1, args.number("fresh-every", 10, 20)),
                          static_cast<std::uint32_t>(args.number("seed", 14, 14))};

  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  const engine::AssetContent content(args.text("assets").value_or(GYMTAP_HARNESS_ASSETS), registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-kills-" + std::to_string(::getpid()));

  std::mt19937 random(settings.seed);
  Figures figures;
  // The state the folder held before this run: a run killed before it wrote anything leaves it.
  FrameReport before;
  for (std::int64_t kill = 0; kill < settings.kills; ++kill) {
    if (kill % settings.fresh_every == 0) {
      before = empty_folder(data);
      ++figures.fresh_starts;
    }
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    std::fflush(nullptr);
    const std::int64_t started = harness::steady_now_ns();
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(fds[0]);
      harness::play_until_killed(content, data, before.frame + 1, settings.seed + static_cast<std::uint32_t>(kill),
                                 fds[1]);
    }
    ::close(fds[1]);
    harness::ReportPipe pipe(fds[0]);
    const std::int64_t play_ns = std::uniform_int_distribution<std::int64_t>(0, settings.max_play_ms * 1'000'000)(random);
    pipe.read_until(started + play_ns);
    const std::int64_t killed_at = harness::steady_now_ns();
    ::kill(child, SIGKILL);
    pipe.read_to_end();
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::cerr << "kill " << kill << ": the player ended by itself (status " << status << ")\n";
      return 1;
    }
    ++figures.kills;

    const harness::SavedFolder saved = harness::inspect_saved_folder(data, harness::kFrameKey);
    const auto& reports = pipe.reports();
    const bool starting = reports.empty() || reports.back().point == FrameReport::Point::launch ||
                          (reports.back().point == FrameReport::Point::scene_load && reports.size() >= 2 &&
                           reports[reports.size() - 2].point == FrameReport::Point::launch);
    if (starting) ++figures.killed_starting;
    if (!reports.empty()) figures.frames_played += std::max<std::int64_t>(0, reports.back().frame - before.frame);
    const std::string where = "kill " + std::to_string(kill) + " (" + std::to_string((killed_at - started) / 1000) +
                              " us in, " + std::to_string(reports.size()) + " reports)";
    if (saved.integrity != "ok") {
      ++figures.bad_integrity;
      std::cerr << where << ": integrity_check says " << saved.integrity << "\n";
    }
    if (saved.moved_aside) {
      ++figures.moved_aside;
      std::cerr << where << ": the save was moved aside\n";
    }
    // The newest state the player held that the file now holds.
    const FrameReport* match = nullptr;
    for (auto it = reports.rbegin(); it != reports.rend() && match == nullptr; ++it)
      if (it->digest == saved.digest) match = &*it;
    if (match == nullptr && saved.digest == before.digest) match = &before;
    if (match == nullptr) {
      ++figures.unknown_state;
      std::cerr << where << ": the file holds a state the game never held at a commit point (frame " << saved.frame
                << ", " << saved.keys << " keys)\n";
      before = empty_folder(data);
      continue;
    }
    if (match->frame < before.frame) {
      ++figures.older_state;
      std::cerr << where << ": went back from frame " << before.frame << " to " << match->frame << "\n";
    }
    // Play lost: from the saved state to the newest state the game reached.
    // The time from that newest state to the kill is counted apart: it is a
    // frame in progress, or the game stalled (start-up, a slow disk, a busy
    // machine), when there was no play to lose.
    const std::int64_t newest_ns = reports.empty() ? killed_at : reports.back().wall_ns;
    const double loss_ms = reports.empty() ? 0.0 : static_cast<double>(newest_ns - match->wall_ns) / 1e6;
    const double since_newest_ms = static_cast<double>(killed_at - newest_ns) / 1e6;
    figures.loss_ms.push_back(loss_ms);
    figures.since_newest_ms.push_back(since_newest_ms);
    if (loss_ms > kMaxLossSeconds * 1000) {
      ++figures.over_half_second;
      std::cerr << where << ": lost " << loss_ms << " ms of play\n";
    }
    if (since_newest_ms > kMaxLossSeconds * 1000) {
      ++figures.stalled_over_half_second;
      std::cerr << where << ": killed " << since_newest_ms << " ms after the game last reached a commit point"
                << (starting ? " (still starting)" : " (stalled)") << "\n";
    }
    if (!reports.empty()) figures.most_frames_lost = std::max(figures.most_frames_lost, reports.back().frame - match->frame);
    before = *match;
  }
  fs::remove_all(data);
  print_figures(figures, settings);
  return figures.faults() == 0 ? 0 : 1;
}

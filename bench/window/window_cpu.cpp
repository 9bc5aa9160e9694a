// The window's cost in CPU while the player looks at a screen: the real game
// in a real window (run it under a bare X server, e.g. xvfb-run), with the
// platform's overlays, stepped at 60 Hz and drawn as the game draws.
//
// usage: window_cpu still|status|home|station [SECONDS] [WIDTHxHEIGHT]
// Prints the share of one core the process used over SECONDS (default 10),
// after two seconds of settling, how the frames were drawn, and when the
// measured part starts and ends ("measuring" and "measured" lines, for a
// reader outside the process).
//   still    the status screen of a player whose hint fingers are gone
//   status   the status screen on a fresh save (the hints animate under it)
//   home     the home screen on a fresh save
//   station  the biking station held, stamina kept up
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/session_factory.h"
#include "bench/window/bench_game.h"
#include "engine/prefs/preference_store.h"
#include "engine/window/large_blocks.h"
#include "engine/window/window_front_end.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

// Read by LeakSanitizer in a -DGYMTAP_SANITIZE=ON build: SDL's X11 start-up
// leaves one block of libdbus's behind, outside our code.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

enum class Scenario { still, status, home, station };

// Plays the scenario as a player would, then quits once the measurement is done.
class BenchHost final : public engine::WindowHost {
 public:
  BenchHost(const app::LaunchContext& launch, engine::AudioDevice* audio, Scenario scenario, double seconds)
      : launched_(app::launch_session(launch, false, audio)), scenario_(scenario), seconds_(seconds) {}

  engine::Engine& engine() override { return launched_.session->engine(); }
  engine::OverlayLayer* overlays() override { return &launched_.services->overlays(); }
  void flush() override { launched_.session->flush(); }
  void step_frame() override {
    ++frames_;
    act();
    launched_.session->step_frame();
    const double now = std::chrono::duration<double>(Clock::now() - start_).count();
    if (!measuring_ && now >= kSettleSeconds) {
      measuring_ = true;
      if (window_ != nullptr) drawn_start_ = composed(window_->drawn());
      std::printf("measuring\n");
      std::fflush(stdout);
      cpu_start_ = cpu_seconds();
      wall_start_ = now;
      frames_start_ = frames_;
    }
    if (measuring_ && !done_ && now - wall_start_ >= seconds_) {
      done_ = true;
      if (window_ != nullptr) drawn_ = static_cast<double>(composed(window_->drawn()) - drawn_start_);
      std::printf("measured\n");
      std::fflush(stdout);
      cpu_ = cpu_seconds() - cpu_start_;
      wall_ = now - wall_start_;
      measured_frames_ = frames_ - frames_start_;
    }
  }
  bool quit_requested() override { return done_ || launched_.session->quit_requested(); }
  // The window whose frames are counted over the measured part.
  void count_frames_of(const engine::WindowFrontEnd& window) { window_ = &window; }
  double drawn_per_second() const { return drawn_ / wall_; }

  double cpu() const { return cpu_; }
  double wall() const { return wall_; }
  long long measured_frames() const { return measured_frames_; }

 private:
  static constexpr double kSettleSeconds = 2.0;

  static std::uint64_t composed(const engine::RetainedCanvas::Counts& c) { return c.unchanged + c.partial + c.whole; }

  game::UiManager* ui() { return engine().find_behaviour<game::UiManager>(); }
  void act() {
    if (scenario_ == Scenario::home) return;
    if (frames_ == 2) {
      if (scenario_ != Scenario::status) {
        // A player who has played before: the hint fingers are gone.
        engine::PreferenceStore& p = launched_.session->prefs();
        p.set_string("handfinger", "handxyz");
        p.set_string("playerfinger", "handplayer2");
        p.set_string("cycleRunnigfinger", "handCycleRinning2");
        p.set_string("Pulldownfinger", "handpulldown2");
      }
      engine().load_scene(1);
    }
    game::UiManager* u = ui();
    if (u == nullptr) return;
    // The status screen: numbers and pictures, nothing moving.
    if ((scenario_ == Scenario::still || scenario_ == Scenario::status) && frames_ == 10) u->UiOnStatus();
    if (scenario_ == Scenario::station) {
      if (frames_ == 10) u->OnCycleCharacter();
      if (frames_ == 80) engine().input().queue_press_nowhere();
      // A tireless player: the stamina bar never runs out.
      if (frames_ > 80 && frames_ % 300 == 0)
        if (auto* bar = u->StaminaProcess.get()) bar->image()->set_fill_amount(1.0f);
    }
  }

  app::Launched launched_;
  Scenario scenario_;
  double seconds_;
  Clock::time_point start_ = Clock::now();
  long long frames_ = 0, frames_start_ = 0, measured_frames_ = 0;
  bool measuring_ = false, done_ = false;
  double cpu_start_ = 0, wall_start_ = 0, cpu_ = 0, wall_ = 0;
  const engine::WindowFrontEnd* window_ = nullptr;
  std::uint64_t drawn_start_ = 0;
  double drawn_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::BenchArgs> args =
      bench::parse_bench_args(argc, argv, "window_cpu still|status|home|station [SECONDS] [WIDTHxHEIGHT]");
  if (!args) return 2;
  const std::string& name = args->scenario;
  const int width = args->width, height = args->height;
  const Scenario scenario = name == "still"    ? Scenario::still
                            : name == "status" ? Scenario::status
                            : name == "home"   ? Scenario::home
                                               : Scenario::station;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  const fs::path assets = GYMTAP_BENCH_ASSETS;
  const bench::BenchDataFolder data("gymtap-window-cpu");
  int code = 0;
  engine::give_large_blocks_back();
  {
    bench::BenchGame game(assets, data.path());
    engine::Log& log = game.log;
    engine::WindowOptions window_options;
    window_options.width = width;
    window_options.height = height;
    window_options.renderer.pictures_dir = assets / "pictures";
    engine::WindowFrontEnd window(log, window_options);
    code = window.open();
    if (code == 0) {
      BenchHost host(game.launch, &game.audio, scenario, seconds);
      host.count_frames_of(window);
      code = window.run(host);
      const auto& drawn = window.drawn();
      std::printf("%s: %.1f %% of a core over %.1f s, %lld game frames, %.1f frames drawn a second; all frames: "
                  "%llu unchanged, %llu in part, %llu whole\n",
                  argv[1], 100.0 * host.cpu() / host.wall(), host.wall(), host.measured_frames(), host.drawn_per_second(),
                  static_cast<unsigned long long>(drawn.unchanged), static_cast<unsigned long long>(drawn.partial),
                  static_cast<unsigned long long>(drawn.whole));
      if (const engine::TurnedCopies* turned = window.turned_copies())
        std::printf("turned copies: %llu drawn from kept ones, %llu straight, %llu made, %llu let go; %zu kept, %.1f MB\n",
                    static_cast<unsigned long long>(turned->counts().kept_draws),
                    static_cast<unsigned long long>(turned->counts().direct_draws),
                    static_cast<unsigned long long>(turned->counts().made),
                    static_cast<unsigned long long>(turned->counts().dropped), turned->size(),
                    static_cast<double>(turned->bytes()) / (1 << 20));
    }
  }
  return code;
}

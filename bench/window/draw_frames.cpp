// The window's drawing, frame by frame, without a window: the real game and
// its overlays stepped at 60 Hz and composed, as the window does on SDL's
// software renderer: drawn at no more than the canvas's size and carried onto
// a surface of the window's size and format. Every frame is the
// same from run to run, so an instruction count of the drawing compares two
// builds however busy the machine is:
//   valgrind --tool=callgrind --toggle-collect='*draw_measured_frame*'
//     build-rel/bench/window/draw_frames station 420 540x960
// counts the frames after the first two seconds (the scene loads and the
// pictures rasterise in those), divide by FRAMES - 120.
//
// usage: draw_frames still|status|home|station [FRAMES] [WIDTHxHEIGHT]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/session_factory.h"
#include "bench/window/bench_game.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/bounded_canvas.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/retained_canvas.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/turned_copies.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

namespace {

namespace fs = std::filesystem;

// The same player as window_cpu's.
void act(app::Launched& launched, const std::string& scenario, long long frame) {
  engine::Engine& engine = launched.session->engine();
  if (scenario == "home") return;
  if (frame == 2) {
    if (scenario != "status") {
      // A player who has played before: the hint fingers are gone.
      engine::PreferenceStore& p = launched.session->prefs();
      p.set_string("handfinger", "handxyz");
      p.set_string("playerfinger", "handplayer2");
      p.set_string("cycleRunnigfinger", "handCycleRinning2");
      p.set_string("Pulldownfinger", "handpulldown2");
    }
    engine.load_scene(1);
  }
  game::UiManager* u = engine.find_behaviour<game::UiManager>();
  if (u == nullptr) return;
  if ((scenario == "still" || scenario == "status") && frame == 10) u->UiOnStatus();
  if (scenario == "station") {
    if (frame == 10) u->OnCycleCharacter();
    if (frame == 80) engine.input().queue_press_nowhere();
    if (frame > 80 && frame % 300 == 0)
      if (auto* bar = u->StaminaProcess.get()) bar->image()->set_fill_amount(1.0f);
  }
}

constexpr long long kSettleFrames = 120;

// Not inlined, so callgrind can collect it alone.
[[gnu::noinline]] void draw_measured_frame(engine::BoundedCanvas& bounded, engine::RetainedCanvas& canvas,
                                           app::Launched& launched, SDL_Surface& window) {
  bounded.compose(canvas, launched.session->engine(), &launched.services->overlays(), window);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::BenchArgs> args =
      bench::parse_bench_args(argc, argv, "draw_frames still|status|home|station [FRAMES] [WIDTHxHEIGHT]");
  if (!args) return 2;
  const std::string& scenario = args->scenario;
  const int width = args->width, height = args->height;
  const long long frames = argc > 2 ? std::atoll(argv[2]) : 600;
  const fs::path assets = GYMTAP_BENCH_ASSETS;
  const bench::BenchDataFolder data("gymtap-draw-frames");
  {
    bench::BenchGame game(assets, data.path());
    engine::Log& log = game.log;
    // An X window's surface: 32 bits, no alpha.
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    engine::BoundedCanvas bounded(SDL_PIXELFORMAT_RGB888, SDL_Color{0, 0, 0, 255});
    engine::RendererPtr sdl(SDL_CreateSoftwareRenderer(bounded.drawing_surface()));
    engine::RendererOptions renderer_options;
    renderer_options.pictures_dir = assets / "pictures";
    app::Launched launched = app::launch_session(game.launch, false, &game.audio);
    {
      engine::Renderer scene(sdl.get(), log, renderer_options);
      engine::OverlayPainter painter(sdl.get(), log, renderer_options);
      engine::RetainedCanvas canvas(sdl.get(), scene, painter);
      const auto start = std::chrono::steady_clock::now();
      for (long long frame = 1; frame <= frames; ++frame) {
        act(launched, scenario, frame);
        launched.session->step_frame();
        if (frame <= kSettleFrames)
          bounded.compose(canvas, launched.session->engine(), &launched.services->overlays(), *surface);
        else
          draw_measured_frame(bounded, canvas, launched, *surface);
      }
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const auto& drawn = canvas.counts();
      std::printf("%s %dx%d: %lld frames in %.2f s; drawn: %llu unchanged, %llu in part, %llu whole, %.1f M pixels\n",
                  scenario.c_str(), width, height, frames, seconds, static_cast<unsigned long long>(drawn.unchanged),
                  static_cast<unsigned long long>(drawn.partial), static_cast<unsigned long long>(drawn.whole),
                  static_cast<double>(drawn.pixels) / 1e6);
      const engine::TurnedCopies& turned = canvas.turned_copies();
      std::printf("  turned copies: %llu drawn kept, %llu turned afresh, %llu made, %llu dropped, %zu kept (%.1f MB)\n",
                  static_cast<unsigned long long>(turned.counts().kept_draws),
                  static_cast<unsigned long long>(turned.counts().direct_draws),
                  static_cast<unsigned long long>(turned.counts().made),
                  static_cast<unsigned long long>(turned.counts().dropped), turned.size(),
                  static_cast<double>(turned.bytes()) / (1 << 20));
    }
    launched.session.reset();
  }
  return 0;
}

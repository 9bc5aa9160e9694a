#pragma once

// A small scene built in code, tiny SVGs written to a temporary folder, and
// an offscreen canvas to draw it on and read the pixels back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_canvas.h"

namespace engine::test_support {

// Content with no scenes; pictures have the sizes the test registers.
class PictureContent final : public Content {
 public:
  std::map<std::string, Vec2, std::less<>> sizes;

  int scene_count() const override { return 0; }
  const ScenePlan* scene(int) const override { return nullptr; }
  const ObjectPlan* find_template(std::string_view) const override { return nullptr; }
  std::shared_ptr<const AnimationController> find_animation(std::string_view) const override { return nullptr; }
  std::optional<Vec2> picture_size(std::string_view name) const override {
    auto it = sizes.find(name);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
  }
};

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// Within a few levels of each channel: filtering and blending round.
inline bool near(const Pixel& x, const Pixel& y, int tolerance = 6) {
  return std::abs(x.r - y.r) <= tolerance && std::abs(x.g - y.g) <= tolerance && std::abs(x.b - y.b) <= tolerance;
}

inline Pixel pixel_at(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {-1, -1, -1, -1};
  const auto* row = static_cast<const unsigned char*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
  const unsigned char* p = row + static_cast<std::ptrdiff_t>(x) * 4;  // RGBA32: bytes R, G, B, A
  return {p[0], p[1], p[2], p[3]};
}

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};

class RenderTest : public testing::Test {
 protected:
  RenderTest() {
    // Headless everywhere: the canvas needs no display, and nothing may try one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("gymtap-render-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "pictures");
    // A solid white square; tints and fills show on it exactly.
    write_svg("white", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       R"(<rect width="10" height="10" fill="#ffffff"/></svg>)");
  }
  ~RenderTest() override {
    canvas_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  void write_svg(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "pictures" / (name + ".svg")) << text;
  }

  RendererOptions options() const {
    RendererOptions o;
    o.pictures_dir = dir_ / "pictures";
    return o;
  }
  OffscreenCanvas& canvas(int width = 720, int height = 1280) {
    if (!canvas_ || canvas_->surface().w != width || canvas_->surface().h != height)
      canvas_ = std::make_unique<OffscreenCanvas>(log_, options(), width, height);
    return *canvas_;
  }
  const SDL_Surface& draw(int width = 720, int height = 1280) { return canvas(width, height).draw(engine_); }

  // The pixel drawn at a canvas point (on the last drawn frame).
  Pixel at(Vec2 canvas_point) {
    const Vec2 out = canvas_->letterbox().to_output(canvas_point);
    return pixel_at(canvas_->surface(), static_cast<int>(std::floor(out.x)), static_cast<int>(std::floor(out.y)));
  }

  SceneObject& image(const std::string& name, const std::string& picture, Vec2 position, Vec2 size,
                     Color tint = {1, 1, 1, 1}, SceneObject* parent = nullptr) {
    SceneObject& o = engine_.create_object(name, parent);
    o.set_local_position({position.x, position.y, 0});
    o.set_size(size);
    Image& i = o.add_image();
    i.picture = picture;
    i.tint = tint;
    return o;
  }

  std::filesystem::path dir_;
  PictureContent content_;
  Log log_;
  Engine engine_{log_, content_};
  std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace engine::test_support

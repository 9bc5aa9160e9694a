#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/packed_texels.h"
#include "engine/render/picture_shape.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// Pictures (assets/pictures/NAME.svg) rasterised at the size they appear on
// screen, so they stay sharp at any window size. The raster scale goes in
// steps of an eighth of an octave: a picture is drawn at most about 9% smaller
// than it was rasterised, never enlarged, and a slow zoom re-rasterises only
// when it crosses a step. A picture drawn straight (unturned, unmirrored) at
// the same whole-pixel size for a while is rasterised at exactly that size as
// well, so it is copied pixel for pixel rather than scaled on every frame;
// pictures whose size keeps changing stay on the steps. A texture not drawn
// for a couple of seconds is packed (its texels kept as runs, a few percent
// of their size, where the renderer lets them be read), one not drawn for a
// while is let go (the screen it was on was left, its size is no longer
// used), and those not drawn lately go first when the cache outgrows its
// budget. A picture with nothing visible (an invisible touch blocker)
// draws nothing, so one clear texel is kept in its place.
class PictureCache final {
 public:
  static constexpr int kStepsPerOctave = 8;
  static constexpr int kMaxTextureSide = 4096;
  // Frames a straight picture keeps its whole-pixel size before it is
  // rasterised at that size (half a second at 60 frames a second).
  static constexpr std::uint64_t kStillFrames = 30;
  // Textures go when unused for this many frames (a minute: a screen the
  // player comes back to soon, or a picture that rests and moves by turns,
  // is unpacked rather than rasterised again; a screen left for longer gives
  // its pictures back, and they are rasterised again, the same, if it returns).
  static constexpr std::uint64_t kIdleFrames = 3600;
  static constexpr std::uint64_t kIdleCheckFrames = 60;  // how often idle ones are looked for
  // Frames unused before a texture is packed (two seconds: a screen left
  // behind, a step a resting picture no longer needs), one a frame, if it
  // holds at least kPackBytes.
  static constexpr std::uint64_t kPackFrames = 120;
  static constexpr std::size_t kPackBytes = 16 * 1024;

  PictureCache(SDL_Renderer* renderer, Log& log, std::filesystem::path directory, std::size_t budget_bytes);

  // A texture for drawing the picture at about this many output pixels; null
  // when the picture is missing or broken (logged once, naming the file).
  // natural_size is the content's idea of the picture's own size, if known.
  // `straight`: drawn unturned and unmirrored, so a texture of exactly the
  // drawn size (each side truncated, as the copy is) is copied unscaled.
  SDL_Texture* get(std::string_view name, float pixel_width, float pixel_height, std::optional<Vec2> natural_size,
                   bool straight = false);

  // What the texels of a texture get() returned cover (see picture_shape);
  // null for a texture it did not make.
  const PictureShape* shape(SDL_Texture* texture) const;

  // Once per drawn frame: ages entries and keeps the cache within its budget.
  void end_frame();

  // A picture rasterised ahead of need, from its file's text as it was then.
  struct Ahead {
    std::string svg;
    SurfacePtr surface;  // null if it could not be drawn
    std::optional<PictureShape> shape;  // of the surface, when worked out there too
  };
  // A picture and the width it was rasterised at.
  struct Made {
    std::string name;
    int width = 0;
    friend bool operator==(const Made&, const Made&) = default;
  };

  // For a frame that needs many new pictures at once (the first one): from
  // here until rasterise_noted(), get() only notes a picture it lacks and
  // returns null, so one pass over the frame finds them all.
  void note_misses() { noting_ = true; }
  // This picture at this width is being rasterised elsewhere already (since
  // before the cache existed): rasterise_noted() takes that one if it notes
  // the picture and the file is unchanged, instead of rasterising it again.
  void expect(Made picture, std::future<Ahead> coming);
  // Rasterises what was noted side by side on up to `threads` threads (the
  // calling one included) and makes the textures, as get() would have.
  // Returns what it made, largest first; drops what was expected and not noted.
  std::vector<Made> rasterise_noted(unsigned threads);

  // What get() rasterises for a picture's text at this width (the height
  // follows the picture's own aspect). Safe on any thread.
  static SurfacePtr rasterise(const std::string& svg, int width);

  // For tests and statistics.
  std::uint64_t rasterisations() const { return rasterisations_; }
  std::uint64_t exact_rasterisations() const { return exact_rasterisations_; }
  std::size_t texture_count() const { return textures_.size(); }  // packed ones included
  std::size_t packed_count() const;
  std::size_t bytes() const { return bytes_; }  // texels held, packed ones as packed

 private:
  struct Source {
    std::string svg;
    Vec2 natural;
    bool broken = false;
    bool empty = false;  // nothing inside its <svg> element: draws nothing at any size
  };
  struct Entry {
    TexturePtr texture;  // null while packed
    PackedTexels packed;
    PictureShape shape;
    std::size_t bytes = 0;
    std::uint64_t last_used = 0;
    bool stays_unpacked = false;  // its texels cannot be read, or pack to nothing smaller
  };

  // A raster step, or (step 0) a still picture's exact size.
  struct Key {
    std::string name;
    int step = 0;
    int width = 0;  // both 0 for a step
    int height = 0;
    bool exact() const { return width > 0; }
    friend bool operator<(const Key& a, const Key& b) {
      return std::tie(a.name, a.step, a.width, a.height) < std::tie(b.name, b.step, b.width, b.height);
    }
    friend bool operator==(const Key&, const Key&) = default;
  };
  // How long a straight picture has been asked for at one whole-pixel size.
  struct Sighting {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    bool refused = false;  // its rasterisation did not give that size
  };
  struct Noted {
    Key key;
    Source* source = nullptr;
    int width = 0;
    float pixels = 0;  // about how many it rasterises, to start the largest first
    SurfacePtr surface;
    std::optional<PictureShape> shape;
    std::string error;
    std::future<Ahead> ahead;  // when it was expected
  };

  Source& source(std::string_view name, std::optional<Vec2> natural_size);
  void mark_broken(Source& source, const std::string& name, const std::string& reason);
  // The texture for a rasterised surface, kept under key; null (logged) on failure.
  // `shape`: the surface's, if already worked out (on another thread).
  SDL_Texture* keep(Key key, Source& source, SurfacePtr surface, const std::string& raster_error,
                    std::optional<PictureShape> shape = std::nullopt);
  // A texture for drawing, with the cache's blending and filtering; null on failure.
  TexturePtr make_texture(SDL_Surface& surface) const;
  // The entry's texture, unpacked first if need be; null (the entry should
  // go) when it cannot be made again.
  SDL_Texture* use(Entry& entry);
  // Packs one texture unused for kPackFrames, if there is one.
  void pack_one_idle();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path directory_;
  std::size_t budget_;
  std::unordered_map<std::string, Source> sources_;
  std::map<Key, Entry, std::less<>> textures_;
  std::map<Key, Sighting> sightings_;  // exact sizes asked for last frame or this one
  bool exact_made_this_frame_ = false;
  std::unordered_map<const SDL_Texture*, const Entry*> by_texture_;
  bool noting_ = false;
  std::vector<Noted> noted_;
  std::map<std::pair<std::string, int>, std::future<Ahead>> expected_;  // by name and width
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t rasterisations_ = 0;
  std::uint64_t exact_rasterisations_ = 0;

  // The exact-size texture for a still straight picture, null while it is not
  // (yet) still or cannot be had; rasterises at most one a frame.
  SDL_Texture* exact(Source& source, std::string_view name, float pixel_width, float pixel_height);
  void drop(std::map<Key, Entry, std::less<>>::iterator entry);
};

}  // namespace engine

/*
 * Draws engine frames into a surface in memory and saves them as PNG files. A draw runs the scene
 * renderer, then the overlay painter if there are overlays, then a present, all on one software
 * renderer bound to the surface. The screenshot function picks this path or the GPU canvas, and
 * both end in write_png, which encodes in memory before it opens the file. Setup failures are
 * thrown as RenderError, while write failures are logged and returned as false.
 */
#include "engine/render/offscreen_canvas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include <SDL_image.h>

#include "engine/render/gpu_canvas.h"
#include "engine/render/render_error.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(Log& log, RendererOptions options, int width, int height) : log_(log) {
  if (width <= 0 || height <= 0)
    throw RenderError("offscreen canvas size must be positive, got " + std::to_string(width) + " x " +
                      std::to_string(height));
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface_) throw RenderError(std::string("cannot make an offscreen surface: ") + SDL_GetError());
  sdl_renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!sdl_renderer_) throw RenderError(std::string("cannot make a software renderer: ") + SDL_GetError());
  // The painter must be made first: it reads the options by reference, and the next line moves
  // them away.
  overlay_painter_ = std::make_unique<OverlayPainter>(sdl_renderer_.get(), log, options);
  renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), log, std::move(options));
}

// The renderer's and the painter's textures go before the SDL renderer that made them.
OffscreenCanvas::~OffscreenCanvas() {
  overlay_painter_.reset();
  renderer_.reset();
}

// The returned surface is the canvas's own, so the next draw paints over it; a caller that needs
// the pixels longer must copy them.
const SDL_Surface& OffscreenCanvas::draw(const Engine& engine, OverlayLayer* overlays) {
  renderer_->draw(engine, surface_.get());
  if (overlays != nullptr) overlay_painter_->paint(*overlays);
  // SDL may queue render calls, so the surface is sure to hold the finished frame only after the
  // present.
  SDL_RenderPresent(sdl_renderer_.get());
  return *surface_;
}

namespace {

// SDL_image writes through an SDL_RWops and cannot report a failed flush or
// close (a full disk shows only there), so the PNG is made in memory and
// written with every step checked.
Sint64 memory_size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size()); }
// SDL_RWtell arrives here as a seek by 0 from the current position. Writes only append, so the
// position equals the size; any real move is refused with -1.
Sint64 memory_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  return whence == RW_SEEK_CUR && offset == 0 ? memory_size(rw) : -1;  // tell only
}
// The RWops contract counts objects, not bytes: 10 objects of 4 bytes append 40 bytes and return
// 10.
size_t memory_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  return count;
}
size_t memory_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the RWops alone; the byte vector belongs to the caller and is still needed for the file.
int memory_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

std::string encode_png(SDL_Surface& surface, std::vector<unsigned char>& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return SDL_GetError();
  rw->size = memory_size;
  rw->seek = memory_seek;
  rw->read = memory_read;
  rw->write = memory_write;
  rw->close = memory_close;
  rw->hidden.unknown.data1 = &bytes;
  // The last argument hands rw over to be closed, which frees it through memory_close, so it must
  // not be used after this call.
  if (IMG_SavePNG_RW(&surface, rw, 1) != 0) return IMG_GetError();
  return "";
}

std::string write_file(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  // Kept before fclose, which may change errno. The file is closed even after a failed write, and
  // the message comes from whichever step failed first.
  const int error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) return std::strerror(written ? errno : error);
  return "";
}

}  // namespace

bool write_png(const SDL_Surface& surface, const std::filesystem::path& file, Log& log) {
  // A missing folder is a typo more often than a wish: it is not made.
  std::error_code error;
  // A bare name such as "shot.png" has no parent path, so the current folder is checked instead.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, error)) {
    log.error("cannot write screenshot " + file.string() + ": the folder " + folder.string() + " does not exist");
    return false;
  }
  std::vector<unsigned char> bytes;
  // The file is opened only after encoding has worked, so a failed encoding leaves an existing
  // file as it was.
  std::string problem = encode_png(const_cast<SDL_Surface&>(surface), bytes);
  if (problem.empty()) problem = write_file(file, bytes);
  if (!problem.empty()) {
    log.error("cannot write screenshot " + file.string() + ": " + problem);
    return false;
  }
  return true;
}

bool OffscreenCanvas::save_png(const Engine& engine, const std::filesystem::path& file, OverlayLayer* overlays) {
  draw(engine, overlays);
  return write_png(*surface_, file, log_);
}

bool screenshot(const Engine& engine, const std::filesystem::path& file, Log& log, const RendererOptions& options,
                int width, int height, OverlayLayer* overlays) {
  // Catches RenderError alone; other exceptions reach the caller. A false from write_png has
  // already been logged, so nothing is added for it.
  try {
    if (options.draw_on_gpu) {
      GpuCanvas canvas(log, options, width, height);
      return write_png(canvas.draw(engine, overlays), file, log);
    }
    OffscreenCanvas canvas(log, options, width, height);
    return canvas.save_png(engine, file, overlays);
  } catch (const RenderError& e) {
    log.error("cannot take screenshot " + file.string() + ": " + e.what());
    return false;
  }
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture_cache.h"

namespace engine {

// The largest pictures the last start's first frame rasterised, listed in the
// data folder, so the next start rasterises them on threads of their own from
// its first moment, while the content loads and the window opens. The first
// frame takes those whose file has not changed; a list that no longer fits
// (another character, another window size) costs only the threads' time, and
// the first frame's own pictures replace it.
class FirstFramePictures final {
 public:
  static constexpr std::size_t kMostPictures = 4;
  static constexpr const char* kFileName = "first-frame-pictures.txt";

  FirstFramePictures(Log& log, std::filesystem::path list_file, std::filesystem::path pictures_dir);

  // Reads the list and starts rasterising what it names.
  void start();
  // Hands what is under way to the cache, for its first frame.
  void hand_to(PictureCache& pictures);
  // Lists the largest of what the first frame made, for the next start
  // (the file is written only when the list changes).
  void remember(const std::vector<PictureCache::Made>& made);

  const std::vector<PictureCache::Made>& listed() const { return listed_; }

 private:
  Log& log_;
  std::filesystem::path list_file_;
  std::filesystem::path pictures_dir_;
  std::vector<PictureCache::Made> listed_;
  std::vector<std::future<PictureCache::Ahead>> coming_;  // one for each listed
};

// The list as the file holds it.
std::string first_frame_list_text(const std::vector<PictureCache::Made>& pictures);
// The list read back; nothing when the text is not such a list (a picture
// name that is not a plain file stem, a width out of range, too many lines).
std::optional<std::vector<PictureCache::Made>> parse_first_frame_list(std::string_view text);

}  // namespace engine

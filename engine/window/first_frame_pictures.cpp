/*
 * Carries a short list of picture names and widths from one start to the next, so those pictures
 * can be rasterised early on other threads. start() parses the list into listed_ and launches a
 * task per entry into coming_, index for index; hand_to() moves those futures to the cache;
 * remember() replaces listed_ and its file. hand_to() has to run before remember(), or futures
 * would be paired with the wrong entries.
 */
#include "engine/window/first_frame_pictures.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include <SDL.h>

#include "engine/render/occlusion.h"

namespace engine {

namespace {

constexpr std::string_view kHeading = "gymtap first-frame pictures 1";
constexpr std::size_t kLongestFile = 4096;
constexpr std::size_t kLongestName = 100;

// The name becomes part of a path under the pictures folder, so separators are refused, and so is
// a leading dot, which rules out "..". A later dot passes, as in "a.b".
bool plain_name(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

std::optional<std::string> read_small_file(const std::filesystem::path& file, std::size_t most) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte over the limit tells a full file from an overlong one: with a limit of 4096, a file
  // of 4096 bytes passes, while a longer one yields 4097 and is refused.
  std::string text(most + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > most) return std::nullopt;
  return text;
}

PictureCache::Ahead rasterise_file(const std::filesystem::path& file, int width) {
  PictureCache::Ahead ahead;
  std::ifstream in(file, std::ios::binary);
  if (!in) return ahead;
  std::ostringstream text;
  text << in.rdbuf();
  ahead.svg = text.str();
  ahead.surface = PictureCache::rasterise(ahead.svg, width);
  if (ahead.surface) ahead.shape = picture_shape(*ahead.surface);
  SDL_TLSCleanup();  // a failure's text, which SDL frees only for threads of its own making
  return ahead;
}

}  // namespace

std::string first_frame_list_text(const std::vector<PictureCache::Made>& pictures) {
  std::string text(kHeading);
  text += '\n';
  for (const auto& picture : pictures) text += picture.name + ' ' + std::to_string(picture.width) + '\n';
  return text;
}

std::optional<std::vector<PictureCache::Made>> parse_first_frame_list(std::string_view text) {
  if (!text.starts_with(kHeading) || text.size() == kHeading.size() || text[kHeading.size()] != '\n') return std::nullopt;
  text.remove_prefix(kHeading.size() + 1);
  std::vector<PictureCache::Made> pictures;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, space), width_text = line.substr(space + 1);
    int width = 0;
    const auto [ptr, ec] = std::from_chars(width_text.data(), width_text.data() + width_text.size(), width);
    // from_chars stops where the number ends, so "320x" gives 320 and only the ptr check refuses
    // it. One bad line, or a fifth one, drops the whole list.
    if (!plain_name(name) || ec != std::errc() || ptr != width_text.data() + width_text.size() || width < 1 ||
        width > PictureCache::kMaxTextureSide || pictures.size() == FirstFramePictures::kMostPictures)
      return std::nullopt;
    pictures.push_back({std::string(name), width});
  }
  return pictures;
}

FirstFramePictures::FirstFramePictures(Log& log, std::filesystem::path list_file, std::filesystem::path pictures_dir)
    : log_(log), list_file_(std::move(list_file)), pictures_dir_(std::move(pictures_dir)) {}

void FirstFramePictures::start() {
  const auto text = read_small_file(list_file_, kLongestFile);
  if (!text) return;  // the first start on this data folder
  auto listed = parse_first_frame_list(*text);
  if (!listed) {
    log_.info("ignoring " + list_file_.string() + ": not a list of pictures; the next start writes it anew");
    return;
  }
  listed_ = std::move(*listed);
  for (const auto& picture : listed_) {
    std::future<PictureCache::Ahead> coming;
    try {
      // The explicit policy matters: the default may defer the work until the result is asked for.
      // The task gets its own copies of the arguments, and destroying its future waits for it to
      // finish.
      coming = std::async(std::launch::async, rasterise_file, pictures_dir_ / (picture.name + ".svg"), picture.width);
    } catch (const std::system_error&) {
      // No thread to be had: the first frame rasterises it as usual.
    }
    // Pushed even when no thread started: the empty future keeps coming_ in step with listed_.
    coming_.push_back(std::move(coming));
  }
}

void FirstFramePictures::hand_to(PictureCache& pictures) {
  for (std::size_t i = 0; i < coming_.size(); ++i) pictures.expect(listed_[i], std::move(coming_[i]));
  coming_.clear();
}

void FirstFramePictures::remember(const std::vector<PictureCache::Made>& made) {
  // Nothing is sorted here: the first four entries are kept, so `made` has to arrive largest
  // first.
  const auto listed = static_cast<std::ptrdiff_t>(std::min(made.size(), kMostPictures));
  std::vector<PictureCache::Made> largest(made.begin(), made.begin() + listed);
  if (largest == listed_) return;
  // Written aside and moved over, so a start never reads half a list.
  std::filesystem::path aside = list_file_;
  aside += ".new";
  {
    // The inner block closes the file before the rename. If the write fails, the old list and
    // listed_ stay as they were.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << first_frame_list_text(largest);
    if (!out.flush()) {
      log_.debug("cannot write " + aside.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(aside, list_file_, ec);
  if (ec) log_.debug("cannot write " + list_file_.string() + ": " + ec.message());
  listed_ = std::move(largest);
}

}  // namespace engine

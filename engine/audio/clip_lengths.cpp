/*
 * Answers from a cache and reads the file on a miss; a failed read is stored as 0.0, which stops
 * repeated attempts.
 */
#include "engine/audio/clip_lengths.h"

#include "engine/audio/wav_info.h"

namespace engine {

double ClipLengths::seconds(const std::string& clip) {
  if (auto found = known_.find(clip); found != known_.end()) return found->second;
  const Result<WavInfo> info = read_wav_info(file(clip));
  if (!info) log_.error("sound '" + clip + "': " + info.error());
  return known_[clip] = info ? info->seconds : 0.0;
}

}  // namespace engine

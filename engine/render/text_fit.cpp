#include "engine/render/text_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool fits(LineSize s, int box_width, int box_height) { return s.width <= box_width && s.height <= box_height; }
}  // namespace

int fit_font_pixels(int wanted, int box_width, int box_height, const LineMeasure& measure) {
  if (wanted <= 1) return 1;
  const LineSize full = measure(wanted);
  if (fits(full, box_width, box_height)) return wanted;
  // Text grows about in proportion to the font size: start from the ratio and
  // step down the rest of the way, since hinting rounds glyphs either way.
  const double ratio = std::min(full.width > 0 ? static_cast<double>(box_width) / full.width : 1.0,
                                full.height > 0 ? static_cast<double>(box_height) / full.height : 1.0);
  int size = std::clamp(static_cast<int>(std::floor(wanted * ratio)), 1, wanted - 1);
  while (size < wanted - 1 && fits(measure(size + 1), box_width, box_height)) ++size;
  while (size > 1 && !fits(measure(size), box_width, box_height)) --size;
  return size;
}

}  // namespace engine

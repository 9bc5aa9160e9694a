/*
 * Draws the leaderboards or achievements panel and handles its closing. The services object owns
 * the state: each draw, press and back key asks it which screen is open, and closing is a call
 * back to it. One layout function, driven by the number of entries, places everything for both
 * drawing and hit testing, so the close button is touched where it is drawn.
 */
#include "engine/render/overlays/services_screen_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"
#include "engine/services/simulated_game_services.h"

namespace engine {

namespace {

// Writes a number with a comma between each group of three digits, keeping a minus sign in front.
std::string grouped(std::int64_t value) {
  // The magnitude as unsigned: the lowest int64 has no positive counterpart.
  const bool negative = value < 0;
  // Unsigned subtraction wraps, so negating is well defined even for the lowest value, which gives
  // 9223372036854775808.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  // Built forwards: inserting commas in place trips a false overlap warning in GCC 12.
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when the digits still to come are a multiple of three: for 12345 that is at
    // i = 2, giving 12,345. The test on i keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

const char* title_of(ServicesScreen screen) {
  return screen == ServicesScreen::leaderboards ? "Leaderboards" : "Achievements";
}

}  // namespace

std::string ServicesScreenView::value_text(ServicesScreen screen, const ServicesScreenEntry& entry) {
  if (screen == ServicesScreen::leaderboards) return entry.best_score ? grouped(*entry.best_score) : "No score";
  return entry.unlocked ? "Unlocked" : "Locked";
}

std::string ServicesScreenView::summary_text(const ServicesOverlay& overlay) {
  if (overlay.screen == ServicesScreen::leaderboards) return "Your best scores";
  const auto unlocked = std::count_if(overlay.entries.begin(), overlay.entries.end(),
                                      [](const ServicesScreenEntry& e) { return e.unlocked; });
  return std::to_string(unlocked) + " of " + std::to_string(overlay.entries.size()) + " unlocked";
}

ServicesScreenView::Layout ServicesScreenView::layout(int count) {
  // panel_large at its own width: its well begins 112 below its top and ends 70 above its bottom.
  constexpr float kHeader = 196;  // panel top to the first row: the ribbon, then the summary line in the well
  constexpr float kFooter = 96;
  constexpr float kWidth = 660;
  Layout l;
  // Up to seven rows get the full pitch of 112; from eight on they share 820 units, so ten rows
  // get 82 each. An empty list is laid out as one row, which avoids dividing by zero and leaves
  // room for its message.
  l.row_pitch = std::min(kMaxRowPitch, kMaxListHeight / static_cast<float>(std::max(count, 1)));
  const float list_height = l.row_pitch * static_cast<float>(std::max(count, 1));
  const float height = kHeader + list_height + kFooter;
  // A little below the middle: the ribbon stands out over the panel's top.
  const float top = height / 2 - 30;
  // For three rows the height is 196 + 336 + 96 = 628 and the top is 284, so the panel runs from y
  // -344 to 284 and the list from -248 to 88.
  l.panel = {-kWidth / 2, top - height, kWidth / 2, top};
  l.ribbon = CanvasRect::centred({0, top - 6}, {520, 130});
  l.close_button = CanvasRect::centred({kWidth / 2 - 44, top - 30}, {88, 88});
  l.list = {-280, top - kHeader - list_height, 280, top - kHeader};
  return l;
}

CanvasRect ServicesScreenView::Layout::row(int index) const {
  // Rows count downwards from the top of the list, with row 0 touching its upper edge.
  const float row_top = list.y1 - row_pitch * static_cast<float>(index);
  // A gap between rows, a tenth of their pitch.
  return {list.x0, row_top - row_pitch * 0.9f, list.x1, row_top};
}

int ServicesScreenView::control_at(Vec2 p) const {
  const Layout l = layout(static_cast<int>(services_.overlay().entries.size()));
  return l.close_button.grown(kTouchMargin).contains(p) ? close : panel;
}

void ServicesScreenView::draw_row(OverlayPainter& painter, ServicesScreen screen, const ServicesScreenEntry& entry,
                                  const CanvasRect& row) {
  painter.picture("plate_row", row);
  const float h = row.height();
  const bool leaderboard = screen == ServicesScreen::leaderboards;
  const bool done = leaderboard ? entry.best_score.has_value() : entry.unlocked;
  const char* icon = leaderboard ? "icon_star" : (entry.unlocked ? "icon_trophy" : "icon_lock");
  // Sizes follow the row height so that long lists still fit: at full pitch a row is 100.8 high
  // and its icon about 78.6, while with ten rows they are 73.8 and about 57.6.
  const float icon_size = std::min(h * 0.78f, 80.0f);
  const Vec2 icon_centre{row.x0 + 14 + icon_size / 2, row.centre().y};
  // What is not reached yet is drawn faded.
  const Color icon_tint = done ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.55f};
  painter.picture(icon, CanvasRect::centred(icon_centre, {icon_size, icon_size}), icon_tint);

  // A full-pitch row would ask for 30.24 and is held to 28; the lower limit keeps text in very
  // thin rows from shrinking below 18.
  const float text_size = std::clamp(h * 0.3f, 18.0f, 28.0f);
  TextStyle value;
  value.size = text_size;
  value.bold = true;
  value.align = TextAlign::right;
  value.color = done ? (leaderboard ? overlay_style::kAccent : overlay_style::kGood) : overlay_style::kFaint;
  // Drawn before the title because its measured width decides how much room the title has left.
  const Vec2 value_size = painter.text(value_text(screen, entry), {row.x1 - 22, row.centre().y}, value);

  TextStyle title;
  title.size = text_size;
  title.align = TextAlign::left;
  title.color = done ? overlay_style::kText : overlay_style::kFaint;
  const float title_left = icon_centre.x + icon_size / 2 + 12;
  // What remains between the icon and the value, less a gap of 16. The floor of 40 keeps the width
  // positive when a long value takes nearly everything.
  title.wrap_width = std::max(40.0f, row.x1 - 22 - value_size.x - 16 - title_left);
  // An entry without a title shows its name instead.
  painter.text(entry.title.empty() ? entry.name : entry.title, {title_left, row.centre().y}, title);
}

void ServicesScreenView::draw(OverlayPainter& painter) {
  const ServicesOverlay overlay = services_.overlay();
  if (overlay.screen == ServicesScreen::none) return;
  const int count = static_cast<int>(overlay.entries.size());
  const Layout l = layout(count);
  painter.picture("overlay_dim", CanvasRect::whole_canvas());
  // panel_large: its header and the well's rounded ends keep their shape.
  painter.panel("panel_large", l.panel, 0.15f, 0.1f);
  painter.picture("ribbon_blue", l.ribbon);
  TextStyle heading;
  heading.size = 42;
  heading.bold = true;
  painter.text(title_of(overlay.screen), {0, l.ribbon.centre().y + 8}, heading);

  TextStyle summary;
  summary.size = 26;
  summary.color = overlay_style::kFaint;
  painter.text(summary_text(overlay), {0, l.list.y1 + 46}, summary);

  // The message is centred in the one-row space that the layout reserves for an empty list.
  if (count == 0) painter.text("Nothing here yet", l.list.centre(), summary);
  for (int i = 0; i < count; ++i)
    draw_row(painter, overlay.screen, overlay.entries[static_cast<std::size_t>(i)], l.row(i));
  painter.picture("btn_close", l.close_button);
}

bool ServicesScreenView::press(Vec2 p) {
  if (services_.overlay().screen == ServicesScreen::none) return false;
  pressed_.begin(control_at(p));
  return true;
}

std::string ServicesScreenView::covering(Vec2) const {
  return services_.overlay().screen == ServicesScreen::none ? "" : "the game services screen";
}

bool ServicesScreenView::release(Vec2 p) {
  if (!pressed_.holding()) return false;
  // Only a touch that both begins and ends on the close button closes the screen; one on the panel
  // or beside it is taken without effect.
  if (pressed_.end(control_at(p)) == close) services_.close_screen();
  return true;
}

bool ServicesScreenView::back() {
  if (services_.overlay().screen == ServicesScreen::none) return false;
  services_.close_screen();
  return true;
}

}  // namespace engine

#include "engine/render/overlays/services_screen_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/overlays/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"
#include "engine/services/simulated_game_services.h"

namespace engine {

namespace {

std::string grouped(std::int64_t value) {
  // The magnitude as unsigned: the lowest int64 has no positive counterpart.
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

const char* title_of(ServicesScreen screen) {
  return screen == ServicesScreen::leaderboards ? "Leaderboards" : "Achievements";
}

}  // namespace

std::string ServicesScreenView::value_text(ServicesScreen screen, const ServicesScreenEntry& entry) {
  if (screen == ServicesScreen::leaderboards) return entry.best_score ? grouped(*entry.best_score) : "No score yet";
  return entry.unlocked ? "Unlocked" : "Locked";
}

std::string ServicesScreenView::summary_text(const ServicesOverlay& overlay) {
  if (overlay.screen == ServicesScreen::leaderboards) return "Your best scores";
  const auto unlocked = std::count_if(overlay.entries.begin(), overlay.entries.end(),
                                      [](const ServicesScreenEntry& e) { return e.unlocked; });
  return std::to_string(unlocked) + " of " + std::to_string(overlay.entries.size()) + " unlocked";
}

CanvasRect ServicesScreenView::row_rect(int index, int count) {
  const float pitch = std::min(kMaxRowPitch, kList.height() / static_cast<float>(std::max(count, 1)));
  const float top = kList.y1 - pitch * static_cast<float>(index);
  // A gap between rows, a tenth of their pitch.
  return {kList.x0, top - pitch * 0.9f, kList.x1, top};
}

int ServicesScreenView::control_at(Vec2 p) {
  return kCloseButton.grown(kTouchMargin).contains(p) ? close : panel;
}

void ServicesScreenView::draw_row(OverlayPainter& painter, ServicesScreen screen, const ServicesScreenEntry& entry,
                                  const CanvasRect& row) {
  painter.picture("plate_row", row);
  const float h = row.height();
  const bool leaderboard = screen == ServicesScreen::leaderboards;
  const bool done = leaderboard ? entry.best_score.has_value() : entry.unlocked;
  const char* icon = leaderboard ? "icon_star" : (entry.unlocked ? "icon_trophy" : "icon_lock");
  const float icon_size = std::min(h * 0.78f, 80.0f);
  const Vec2 icon_centre{row.x0 + 14 + icon_size / 2, row.centre().y};
  // What is not reached yet is drawn faded.
  const Color icon_tint = done ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.55f};
  painter.picture(icon, CanvasRect::centred(icon_centre, {icon_size, icon_size}), icon_tint);

  const float text_size = std::clamp(h * 0.3f, 18.0f, 30.0f);
  TextStyle value;
  value.size = text_size;
  value.bold = true;
  value.align = TextAlign::right;
  value.color = done ? (leaderboard ? overlay_style::kAccent : overlay_style::kGood) : overlay_style::kFaint;
  const Vec2 value_size = painter.text(value_text(screen, entry), {row.x1 - 22, row.centre().y}, value);

  TextStyle title;
  title.size = text_size;
  title.align = TextAlign::left;
  title.color = done ? overlay_style::kText : overlay_style::kFaint;
  const float title_left = icon_centre.x + icon_size / 2 + 12;
  title.wrap_width = std::max(40.0f, row.x1 - 22 - value_size.x - 16 - title_left);
  painter.text(entry.title.empty() ? entry.name : entry.title, {title_left, row.centre().y}, title);
}

void ServicesScreenView::draw(OverlayPainter& painter) {
  const ServicesOverlay overlay = services_.overlay();
  if (overlay.screen == ServicesScreen::none) return;
  painter.picture("overlay_dim", CanvasRect::whole_canvas());
  painter.picture("panel_large", kPanel);
  const CanvasRect ribbon = CanvasRect::centred({0, kPanel.y1 - 10}, {520, 130});
  painter.picture("ribbon_blue", ribbon);
  TextStyle heading;
  heading.size = 46;
  heading.bold = true;
  painter.text(title_of(overlay.screen), {0, ribbon.centre().y + 6}, heading);

  TextStyle summary;
  summary.size = 26;
  summary.color = overlay_style::kFaint;
  painter.text(summary_text(overlay), {0, kList.y1 + 34}, summary);

  const int count = static_cast<int>(overlay.entries.size());
  if (count == 0) {
    summary.size = 30;
    painter.text("Nothing here yet", kList.centre(), summary);
  }
  for (int i = 0; i < count; ++i)
    draw_row(painter, overlay.screen, overlay.entries[static_cast<std::size_t>(i)], row_rect(i, count));
  painter.picture("btn_close", kCloseButton);
}

bool ServicesScreenView::press(Vec2 p) {
  if (services_.overlay().screen == ServicesScreen::none) return false;
  pressed_.begin(control_at(p));
  return true;
}

bool ServicesScreenView::release(Vec2 p) {
  if (!pressed_.holding()) return false;
  if (pressed_.end(control_at(p)) == close) services_.close_screen();
  return true;
}

bool ServicesScreenView::back() {
  if (services_.overlay().screen == ServicesScreen::none) return false;
  services_.close_screen();
  return true;
}

}  // namespace engine

// [Content][Labels] Every label that declares a box holds the longest text it
// will show (its own text, and what the game puts there: money up to
// "$ 2147483647") on one line at a readable size: the font may shrink, but
// not below kSmallest of its own size nor below kReadable canvas units.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/asset_content.h"
#include "engine/render/font_paths.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_fit.h"
#include "game/game_behaviours.h"

namespace {

constexpr float kSmallest = 0.6f;
constexpr int kReadable = 16;

struct Font {
  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};
};

class LabelBoxes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
  void SetUp() override {
    game::register_game_behaviours(registry_);
    content_ = std::make_unique<engine::AssetContent>(GYMTAP_TEST_ASSETS, registry_);
    const auto dirs = engine::default_font_dirs();
    for (bool bold : {false, true}) {
      const auto path = engine::find_font(bold ? engine::TextCache::kBoldFont : engine::TextCache::kRegularFont, dirs);
      fonts_[bold].font.reset(TTF_OpenFont(path.c_str(), 32));
      ASSERT_NE(fonts_[bold].font, nullptr) << path;
    }
  }

  // The size the renderer gives `text` in the label's box at scale 1.
  int fitted(const engine::Label& label, engine::Vec2 box, const std::string& text) {
    TTF_Font* f = fonts_[label.bold].font.get();
    return engine::fit_font_pixels(static_cast<int>(label.font_size + 0.5f), static_cast<int>(box.x),
                                   static_cast<int>(box.y), [&](int px) {
                                     engine::LineSize line;
                                     TTF_SetFontSize(f, px);
                                     TTF_SizeUTF8(f, text.c_str(), &line.width, &line.height);
                                     line.height = std::max(line.height, TTF_FontHeight(f));
                                     return line;
                                   });
  }

  void check(const engine::ObjectPlan& plan, const std::string& path) {
    const std::string here = path + "/" + plan.name;
    if (plan.label && plan.label->fit) {
      ++checked_;
      const engine::Label& label = *plan.label;
      for (const std::string& text : {label.text, label.longest}) {
        if (text.empty()) continue;
        const int size = fitted(label, plan.size, text);
        const int floor = std::max(kReadable, static_cast<int>(label.font_size * kSmallest + 0.5f));
        EXPECT_GE(size, floor) << here << ": \"" << text << "\" shrinks to " << size << " in a box of " << plan.size.x
                               << " x " << plan.size.y << " (font " << label.font_size << ")";
      }
    }
    for (const engine::ObjectPlan& child : plan.children) check(child, here);
  }

  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::AssetContent> content_;
  Font fonts_[2];
  int checked_ = 0;
};

TEST_F(LabelBoxes, TheLongestTextOfEveryBoxFitsAtAReadableSize) {
  for (int i = 0; i < content_->scene_count(); ++i)
    for (const engine::ObjectPlan& root : content_->scene(i)->roots) check(root, "scene " + content_->scene(i)->name);
  for (const std::string& name : content_->template_names()) check(*content_->find_template(name), "template");
  EXPECT_GT(checked_, 0) << "no label declares a box";
}

// Money is shown as "$ " and the whole number: every money label must be
// ready for the largest amount a saved game holds.
TEST_F(LabelBoxes, EveryMoneyLabelIsReadyForTheLargestAmount) {
  std::vector<std::string> missing;
  auto walk = [&](auto& self, const engine::ObjectPlan& plan, const std::string& path) -> void {
    const std::string here = path + "/" + plan.name;
    if (plan.label && plan.label->text == "$ 0" && plan.label->longest != "$ 2147483647")
      missing.push_back(here);
    for (const engine::ObjectPlan& child : plan.children) self(self, child, here);
  };
  for (int i = 0; i < content_->scene_count(); ++i)
    for (const engine::ObjectPlan& root : content_->scene(i)->roots) walk(walk, root, content_->scene(i)->name);
  for (const std::string& name : content_->template_names()) walk(walk, *content_->find_template(name), "template");
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

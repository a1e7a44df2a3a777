/*
 * Checks where tooltips and floating texts are placed, how long they stay and what removes them.
 * The choice of arrow is tested as a plain function of a point and the screen size; the rest runs
 * in the booted game, where simulated time makes timers run out.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/ui/widgets/item_info_ui_controller.h"
#include "ui_fixture.h"

namespace yumblet {
namespace {

using enum TooltipArrow;
using Tooltip = UiTest;

// The arrow sits on the side of the balloon nearest the point, so the balloon extends towards the
// middle of the screen. On this 1920-high screen, y 1000 at the centre gives TOP, while exactly
// half, 960, already gives BOTTOM. Near a side edge the corner arrows are for the far top and
// bottom only: at x 100, y 1500 is still LEFT and 1600 is TOP_LEFT.
TEST(TooltipSide, FollowsThePlaceOnTheScreen) {
  const EngineDriver engine({.screen = {1080, 1920}});
  const std::pair<Vec2, TooltipArrow> cases[] = {
      {{100, 1500}, LEFT},       {{100, 1600}, TOP_LEFT},     {{540, 1000}, TOP},
      {{1000, 1000}, RIGHT},     {{1000, 1800}, TOP_RIGHT},   {{540, 960}, BOTTOM},
      {{100, 300}, BOTTOM_LEFT}, {{1000, 300}, BOTTOM_RIGHT}, {{1000, 600}, RIGHT},
  };
  for (const auto& [point, side] : cases)
    EXPECT_EQ(TooltipManager::ChooseArrow(point), side) << point.x << " " << point.y;
}

TEST_F(Tooltip, AWideBalloonStaysOnTheScreenWithItsArrowOnThePoint) {
  // Centred on x 150, a width of 500 would start at -100, so the balloon must shift right while
  // its arrow stays at 150. Its top edge lies 40 below the point: 900 - 40 = 860.
  Tooltips().ShowTooltip("Title", "Text", {150, 900}, false, AUTO, 500);
  Settle();
  const Rect balloon = Scenes::Find("Tooltip Widget")->WorldRect();
  EXPECT_GE(balloon.min.x, 0);
  EXPECT_NEAR(balloon.max.y, 860, 0.1);
  EXPECT_NEAR(Scenes::Find("Tooltip Arrow")->WorldPosition().x, 150, 0.1);
}

TEST_F(Tooltip, CanBeSwallowedOnceAndANewOneCancelsTheOldTimer) {
  Tooltips().blockTooltipOnce = true;
  Tooltips().ShowTooltip("", "Swallowed");
  Settle();
  EXPECT_FALSE(game.IsShowing("Tooltip Widget"));

  Tooltips().ShowTooltip("", "Brief", {}, true, AUTO, 250, 40, 1);
  Settle();
  EXPECT_TRUE(game.IsTextShowing("Brief"));
  // With the 0.6 seconds of Settle this makes 1.4, past the lifetime of 1 given as the last
  // argument.
  game.Run(0.8F);
  EXPECT_FALSE(game.IsShowing("Tooltip Widget"));

  // The first balloon's timer is still pending when the second replaces it. Left running, it would
  // hide "Lasting" after one second, well before the check at two.
  Tooltips().ShowTooltip("", "Brief", {}, true, AUTO, 250, 40, 1);
  Tooltips().ShowTooltip("", "Lasting");
  game.Run(2);
  EXPECT_TRUE(game.IsTextShowing("Lasting"));
}

TEST_F(Tooltip, FloatingTextsStackAtTheMiddleAndTheirPoolGrows) {
  const Vec2 middle = Camera::Main()->GetNode().WorldPosition();
  for (int shown = 0; shown < 6; ++shown) Tooltips().ShowGotSomethingText("+1", middle);
  const std::vector<Node*>& texts = Scenes::Find("Got Something Text Pool")->Children();
  ASSERT_EQ(texts.size(), 6U);
  EXPECT_NEAR(texts[0]->WorldPosition().y, 690, 0.1);
  EXPECT_NEAR(texts[2]->WorldPosition().y, 630, 0.1);
  game.Run(2.1F);
  EXPECT_FALSE(game.IsShowing("Got Something Text Info"));

  Tooltips().ShowGotSomethingText("At the very corner", Screen::size, false);
  // Earlier texts were gone after 2.1 seconds, so 1.9 catches this one late in its life but still
  // showing. It reuses the pool's first node and must be held inside the screen's corner.
  game.Run(1.9F);
  EXPECT_NEAR(texts[0]->WorldRect().max.x, Screen::size.x, 0.1);
  EXPECT_NEAR(texts[0]->WorldRect().max.y, Screen::size.y - 35, 0.5);
}

TEST_F(Tooltip, AnItemExplainsItselfUntilTheNextTapElsewhere) {
  const CurrencyData item = CurrencyData::Of(ItemsSubType::SuperClaw, 3);
  BuildItemInfo(Core::Instance().overlayCanvas->AddChild("Item")).SetItem(item);
  TapAndSettle("Item");
  EXPECT_EQ(game.TextOf("Item"), "x3");
  EXPECT_EQ(game.TextOf("Tooltip Title Text"), item.GetDisplayName());
  game.TapAt({360, 1000});
  EXPECT_FALSE(game.IsShowing("Tooltip Widget"));
}

}  // namespace
}  // namespace yumblet

/*
 * Follows the panels and floating texts that appear when a balance changes: where they are placed,
 * when their number moves and when they leave. Gains go through the items manager, and the results
 * are read from the scene by text, name or type. A lasting panel in plain view shows a gain
 * itself, while a missing or covered one makes a temporary panel slide in. Most checks depend on
 * the moment, so the lengths of the runs are part of what is tested.
 */
#include "game/economy/balance_panels.h"
#include "economy_test.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/economy/items_panel_controller.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/ui/tooltip_manager.h"
#include "platform/kit/keep_clear.h"
#include "support/engine/sound_spy.h"

namespace yumblet {
namespace {

using enum ItemsSubType;

void Grant(ItemsSubType subType, int amount) {
  Items().Add(AcquisitionKind::Soft, TransactionContext::Cheat, subType, amount, true);
}

void Place(ItemsSubType subType) {
  // The name lets the tests read this lasting panel with TextOf and tell it from the temporary
  // ones.
  kit::ItemsPanel(subType).Named("Test Panel").AddTo(*Core::Instance().overlayCanvas);
}

// The heights of the temporary panels, by item.
std::map<ItemsSubType, float> TemporaryPanels() {
  // Keyed by item, so the map tells which items have a panel but would not reveal two for the same
  // item.
  std::map<ItemsSubType, float> heights;
  for (const auto* panel : Scenes::FindAllOfType<ItemsPanelController>()) {
    if (panel->isTemporaryPanel) heights[panel->SubType()] = panel->GetNode().position.y;
  }
  return heights;
}

// Brings nodes with different parents into the same screen space, so that their rectangles can be
// compared.
Rect OnScreen(const Node& node) { return ScreenTransformOf(node).Bounds(node.LocalRect()); }

const Node& ShownText(std::string_view shown) {
  for (const Text* text : Scenes::FindAllOfType<Text>()) {
    if (text->text == shown && text->GetNode().IsActiveInHierarchy()) return text->GetNode();
  }
  // Throws instead of returning nothing, so a text that vanishes too early fails the test that
  // looks for it.
  throw std::out_of_range(std::string(shown));
}

TEST(BalancePanels, AndFloatingTextsKeepClearOfAWindowThatOpensOverThem) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  // As a catch pays: the gain comes first, and the window opens over where its panel slid in.
  Grant(RedShard, 2);
  Windows().ShowWindow("WMonsterCaught", WMonsterCaughtData{MonsterID::Mon2, true});
  game.Run(1);
  const auto marks = Scenes::Find("WMonsterCaught")->GetAllInChildren<KeepClear>();
  // The name must be among the marks, as the result is used directly.
  const auto named = [&marks](std::string_view name) -> const Node& {
    return (*std::ranges::find_if(marks, [&](const auto* mark) { return mark->GetNode().name == name; }))->GetNode();
  };
  const Node& window = named("Dialog");
  const Node& title = named("Ribbon");
  const auto panels = Scenes::FindAllOfType<ItemsPanelController>();
  const auto temporary = std::ranges::find_if(panels, [](const auto* panel) { return panel->isTemporaryPanel; });
  ASSERT_NE(temporary, panels.end());
  const Rect panel = OnScreen((*temporary)->GetNode());
  EXPECT_FALSE(panel.Overlaps(OnScreen(window)) || panel.Overlaps(OnScreen(title)));

  // A text that would rise over the title goes round it, all the way that it rises.
  Core::Instance().tooltipManager->ShowGotSomethingText("+5", OnScreen(title).Center(), false, kClear, 36, 2);
  // Single steps instead of one long run, because an overlap in any frame of the rise counts.
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    ASSERT_FALSE(OnScreen(ShownText("+5")).Overlaps(OnScreen(title))) << frame;
  }
}

TEST(BalancePanels, TheNumberCountsOnlyWhenTheLastIconHasArrived) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  Place(Diamond);
  game.Step();
  SoundSpy sounds;
  Grant(Diamond, 12);
  // The icons are still flying at this point: the text already says +12 while the panel still
  // shows 100.
  game.Run(1.2F);
  EXPECT_TRUE(game.IsTextShowing("+12"));
  EXPECT_EQ(game.TextOf("Test Panel"), "100");
  game.Run(1);
  EXPECT_EQ(game.TextOf("Test Panel"), "112");
  // Twelve gems arrive with five sounds, so the count does not grow with the amount.
  EXPECT_EQ(std::ranges::count(sounds.Take(), "collect_gem"), 5);

  Items().Subtract(AcquisitionKind::Soft, TransactionContext::Respawn, Diamond, 30, true);
  game.Run(0.3F);
  EXPECT_TRUE(game.IsTextShowing("-30"));
  // A cost counts down gradually, so partway through the number lies strictly between 82 and 112.
  EXPECT_THAT(std::stoi(game.TextOf("Test Panel")), testing::AllOf(testing::Gt(82), testing::Lt(112)));
  game.Run(1);
  EXPECT_EQ(game.TextOf("Test Panel"), "82");
  EXPECT_TRUE(TemporaryPanels().empty());

  game.Tap("Test Panel");
  game.Run(0.5F);
  EXPECT_TRUE(game.IsTextShowing("Used for buying items"));
}

TEST(BalancePanels, TemporaryOnesStackAreReusedAndLeave) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  // A panel under a window's backdrop does not count.
  Place(PrizeToken);
  Windows().ShowInfo("Hello");
  ASSERT_TRUE(AwaitWindow(game, "WInfo"));
  Grant(PrizeToken, 10);
  Grant(RedShard, 1);
  game.Run(2);
  const float top = TemporaryPanels().at(PrizeToken);
  EXPECT_NEAR(TemporaryPanels().at(RedShard), top - 80, 0.01);
  // Twelve tokens plus ten would be 22, but the panel reads 15/15. It keeps following the balance
  // while covered.
  EXPECT_EQ(game.TextOf("Test Panel"), "15/15");

  // This catches the rune's panel on its way out, and keeps it beyond the other.
  game.Run(0.1F);
  Grant(RedShard, 1);
  game.Run(1.3F);
  Grant(MasterClaw, 1);
  game.Step();
  // The token's panel has left, so the claw takes the free top place. The rune's panel was kept by
  // its second gain and stays 80 below instead of moving up.
  EXPECT_THAT(TemporaryPanels(), testing::UnorderedElementsAre(testing::Pair(RedShard, testing::FloatEq(top - 80)),
                                                               testing::Pair(MasterClaw, testing::FloatEq(top))));
  game.Run(3);
  EXPECT_TRUE(TemporaryPanels().empty());
}

}  // namespace
}  // namespace yumblet

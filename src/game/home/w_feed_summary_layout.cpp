/*
 * Builds the window's node tree: a grid of produce cards, three to a row, above the doubling
 * button and the close button. Building also fills the references in the window's entries and its
 * doubleButton, so the window can reach these nodes only afterwards. No monster or amount is set
 * here.
 */
#include "engine/canvas/grid_layout.h"
#include "game/home/w_feed_summary.h"
#include "game/monsters/monster_display.h"
#include "game/ui/widgets/item_info_ui_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// The parts are bound into the entry itself and the lambda keeps a reference to it, so the entry
// must not be a temporary copy.
Piece Produce(WFeedSummary::Entry& entry) {
  return Group("Produce",
               {
                   Picture("card_gold").Size(132, 150).Anchor(kBottom, 0, 75),
                   MonsterPortrait(0.86F).Pivot(kTop).Anchor(kTop).Bind(entry.monsterDisplay),
                   Piece("Item Info")
                       .Do([&entry](Node& node) { entry.itemInfo = BuildItemInfo(node, 72); })
                       .Anchor(kBottom, 0, 62),
               })
      .Bind(entry.root);
}

}  // namespace

void BuildFeedSummaryWindow(Node& root, WFeedSummary& window) {
  Pieces produce;
  // Each slot gets a card, used or not, so that a card's index stays its home slot.
  for (WFeedSummary::Entry& entry : window.entries) produce.push_back(Produce(entry));
  const Pieces content{
      Label("Your happy monsters produced:").FontSize(30),
      Grid(3, {168, 340}, produce).Gap(14).Set<GridLayout>([](GridLayout& grid) { grid.alignsLastRow = true; }),
      TextButton("Double Button", "<sprite name=\"ads_icon\"> Double", Skin::Green)
          .Size(340, 96)
          .Bind(window.doubleButton)
          .Reports(window, "double"),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Yummy!", content).AddTo(root);
}

}  // namespace yumblet

/*
 * Builds the two dialogs about a single monster: its details, and the confirmation of an upgrade.
 * Helper functions each make one section and bind its nodes to the window's references, through
 * which the windows reach them later. Both dialogs use ItemCell for produced items. Buttons pass
 * short names to their window, which must agree with the names it handles.
 */
#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "game/data/monster_data.h"
#include "game/home/collection/monster_info_ui_controller.h"
#include "game/home/collection/w_monsters_info.h"
#include "game/home/collection/w_upgrade_monster.h"
#include "game/monsters/monster_display.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// Shared by the cell and the grid that holds it, so that the two stay in step.
constexpr Vec2 kItemCellSize{94, 96};

// Makes a cell with a MonsterInfoUIController whose references are all bound, which SetItem relies
// on because it uses them unchecked.
Piece ItemCell() {
  return Picture("card_white").Named("Item").Size(kItemCellSize.x, kItemCellSize.y).Do([](Node& node) {
    auto& cell = node.Add<MonsterInfoUIController>();
    // The frame is the card picture on the cell's own node, so the Image comes from there and not
    // from one of the parts below.
    cell.itemSlotImg = node.Get<Image>();
    const Pieces parts{
        Icon({}, 55).At(0, 12).Bind(cell.img),
        Caption().Named("Amount").FontSize(24).At(0, -23).Bind(cell.amountText),
        Icon("icon_lock", 30).Named("Locked").Bind(cell.locked),
    };
    for (const Piece& part : parts) part.AddTo(node);
  });
}

// Makes enough cells for the monster that produces the most. If the rows have 2, 5 and 3 items,
// there are five cells, "Item 1" to "Item 5", and the window can reuse them for any monster.
// Without rows there are no cells.
Piece ProducedItems(WMonstersInfo& window) {
  size_t most = 0;
  for (const MonsterDataRow& row : MonsterData::Instance().Rows) most = std::max(most, row._ProducedItems.size());
  Pieces cells;
  // Counts from 1, so that the node names give levels and not indices. The order of the cells in
  // uiControllers follows the same count, so level 1 is at index 0.
  for (size_t level = 1; level <= most; ++level) {
    cells.push_back(ItemCell().Named(fmt::format("Item {}", level)).Append(window.uiControllers));
  }
  return Column({SectionHeader("Produces"), Grid(5, kItemCellSize, cells).Gap(8)}).Gap(12);
}

// Adds the stars as a child of the portrait. They are bound as upgradePS for the window to play.
Piece Portrait(WMonstersInfo& window) {
  const ParticleSettings stars{.sprite = "star_particle",
                               .colors = {kYellow, kWhite, kBlue},
                               .burst = 26,
                               .startRadius = 50,
                               .lifetime = {0.6F, 1},
                               .speed = {250, 520},
                               .drag = 2.5F,
                               .size = {22, 44},
                               .endSize = 0.4F,
                               .spin = {-200, 200}};
  return MonsterPortrait()
      .Bind(window.monsterDisplay)
      .With({
          Piece("Stars").Add<ParticleSystem>(stars).Bind(window.upgradePS),
      });
}

// The three texts get equal boxes and shrink to fit, so a long value cannot push its neighbours
// aside. Three widths of 156 and two gaps of 4 take 476 before the padding.
Piece Facts(WMonstersInfo& window) {
  const auto fact = [](const char* name, Ref<Text>& text) {
    return Caption().Named(name).FontSize(28).Shrink().Size(156, 72).Bind(text);
  };
  return Row({fact("Rarity", window.rarityText), fact("Stage", window.stageText),
              fact("Strength", window.strengthText)})
      .On("card_white")
      .Bind(window.infoBG)
      .Gap(4)
      .Pad({13, 12, 13, 20});
}

// The row as a whole is bound as upgradeOffer, so the window can address price and button
// together.
Piece UpgradeOffer(WMonstersInfo& window) {
  return Row({
                 Picture("pill").Size(170, 50).With({
                     Icon("gold", 64).Anchor(kLeft, 8, 0),
                     Caption()
                         .Named("Price")
                         .FontSize(34)
                         .Shrink()
                         .Stretch({44, 0, 14, 2})
                         .Bind(window.upgradePriceTxt),
                 }),
                 TextButton("Upgrade Button", "Upgrade", Skin::Green).Width(270).Reports(window, "upgrade"),
             })
      .Pad({24, 0, 0, 0})
      .Bind(window.upgradeOffer);
}

}  // namespace

void BuildMonstersInfoWindow(Node& root, WMonstersInfo& window) {
  // Has the same 292 by 240 size as the group around it and shrinks, so a long description stays
  // beside the portrait.
  const Piece description = Paragraph().Named("Description").FontSize(30).Size(292, 240).Shrink().Bind(window.descText);
  const Pieces content{
      Row({Portrait(window), Group("About", {description}).Size(292, 240)}),
      Facts(window),
      ProducedItems(window),
      UpgradeOffer(window),
      RoundButton("Prev Button", "icon_arrow_left", Skin::Blue, 84)
          .Anchor(kLeft, -6, 0)
          .Bind(window.prevButton)
          .Reports(window, "prev"),
      RoundButton("Next Button", "icon_arrow_right", Skin::Blue, 84)
          .Anchor(kRight, 6, 0)
          .Bind(window.nextButton)
          .Reports(window, "next"),
      CloseButton().Named("Close Button WMonstersInfo").Reports(window, "close"),
  };
  // The title node is bound as titleText, so the window can put a heading there for the monster it
  // shows.
  Dialog("", content).Width(604).Gap(16).Bind(window.titleText, "Title").At(0, -14).AddTo(root);
}

// Shows what the next level unlocks in an ordinary item cell at 1.5 times its size. The cell of 94
// by 96 becomes 141 by 144, which still fits its group of 160 by 160; a larger cell or scale would
// outgrow it.
void BuildUpgradeMonsterWindow(Node& root, WUpgradeMonster& window) {
  const Pieces content{
      Paragraph().Named("Message").FontSize(32).Bind(window.descText),
      Group("Unlock", {Sunburst(260), ItemCell().Scale(Vec2(1.5F)).Bind(window.unlockInfoController)}).Size(160, 160),
      Row({
              Label("You will gain").FontSize(30),
              Icon("exp", 60),
              Title().Named("Experience Gained").Bind(window.expGainedAmtTxt),
          })
          .Gap(10),
      Row({
          TextButton("Cancel Button", "Cancel", Skin::Red).Reports(window, "cancel"),
          TextButton("Upgrade Btn Confirmation", "Upgrade", Skin::Green).Reports(window, "confirm"),
      }),
  };
  Dialog("Upgrade", content).AddTo(root);
}

}  // namespace yumblet

/*
 * Builds the upgrades dialog: a scrolling list with one row for each machine in MachineData. Every
 * row gets its own MachineUIController, and the helpers for heading, level marks and cost bind
 * their pieces to that controller's fields. The window collects the controllers in uiControllers,
 * through which WMachines::Refresh later fills the rows. Texts and pictures left blank here are
 * placeholders until then.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "game/data/machine_data.h"
#include "game/economy/balances.h"
#include "game/economy/items_manager.h"
#include "game/garden/machines/machine_ui_controller.h"
#include "game/garden/machines/w_machines.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr float kRowWidth = 570;

// Each mark is a faint backing with a solid white one on top. Only the white one joins
// progressBars, so its index is the level's index and hiding it leaves the backing in view: 5
// levels give 5 entries, 0 to 4.
Piece LevelMarks(MachineUIController& row, int levels) {
  const auto mark = [](Color color) {
    return Picture("rounded").Size(18, 28).Tint(color).Set<Image>([](Image& image) { image.borderScale = 0.3F; });
  };
  Pieces marks;
  for (int level = 0; level < levels; ++level) {
    marks.push_back(mark(kWhite.WithAlpha(0.16F)).With({mark(kWhite).Append(row.progressBars)}));
  }
  return Row(marks).Named("Level Marks").On("pill").Pad(Padding::Sides(16, 8)).Gap(3);
}

Piece Heading(MachineUIController& row, int levels) {
  const Piece level = Icon("exp", 64)
                          .Anchor(kTopLeft, 14, -18)
                          .With({
                              Caption().Named("Level Text").FontSize(26).At(0, -3).Bind(row.levelText),
                          });
  return Row({
                 Icon({}, 160).Named("Picture").Bind(row.displayImg).With({level}),
                 Column({
                            Title().Named("Machine Name").FontSize(42).Bind(row.titleText),
                            LevelMarks(row, levels),
                            Title().Named("Progress Text").FontSize(28).Bind(row.progressText),
                        })
                     .Gap(6),
             })
      .Gap(12);
}

// The counts are appended in ShardType order, so an index in shardsNeededTexts stands for a
// colour. The whole column is bound as shardsNeededPanel, so the button belongs to that panel as
// well as the prices.
Piece Cost(MachineUIController& row) {
  Pieces runes;
  for (const ShardType colour : Utilities::GetEnumValues<ShardType>()) {
    const Sprite rune = ItemsManager::GetTextureNameByType(Balances::ShardAt(static_cast<int>(colour)));
    const Piece count = Title().Named(fmt::format("{} Runes", NameOf(colour))).FontSize(26).Shrink().Size(94, 32);
    runes.push_back(Column({Icon(rune, 56), count.Append(row.shardsNeededTexts)}).Gap(0));
  }
  const Piece button = TextButton("Upgrade Button", "", Skin::Blue).Size(280, 80).Reports(row, "upgrade");
  // The one button is bound twice, which gives the controller both its image and its label. The
  // label starts empty.
  return Column({
                    Column({Title().FontSize(26).Bind(row.costText), Row(runes).Gap(4)})
                        .On("card_white")
                        .Pad({12, 12, 12, 22})
                        .Gap(2),
                    button.Bind(row.upgradeBtnImg).Bind(row.upgradeBtnText),
                })
      .Named("Cost")
      .Gap(10)
      .Bind(row.shardsNeededPanel);
}

Piece MachineRow(WMachines& window, int idx) {
  // The controller has to sit on the row's node, so the content is built inside this callback,
  // where the node is at hand. idx is captured by value because the caller's loop goes on changing
  // it. Names count from 1 but data and backgrounds from 0: idx 0 is "Machine 1" on
  // "upgrade_bg_0".
  return Piece(fmt::format("Machine {}", idx + 1)).Do([&window, idx](Node& node) {
    auto& row = node.Add<MachineUIController>(idx);
    window.uiControllers.emplace_back(row);
    const Pieces content{
        Heading(row, MachineData::Instance().Rows.at(idx)._MaxLevel),
        Paragraph().Named("Description").FontSize(25).Tint(kPlum).Bind(row.descText),
        Cost(row),
        Caption().Named("Locked Info").Bind(row.lockedInfo),
    };
    Column(content).On(fmt::format("upgrade_bg_{}", idx)).Width(kRowWidth).Pad({24, 22, 24, 30}).Gap(12).Fill(node);
  });
}

}  // namespace

void BuildMachinesWindow(Node& root, WMachines& window) {
  Pieces rows;
  for (int idx = 0; idx < MachineData::Instance().Count(); ++idx) rows.push_back(MachineRow(window, idx));
  const Pieces content{
      ScrollList(Column(rows).Pad(Padding::Sides(0, 12)).Gap(12)).Size(610, 920).Bind(window.scrollRect),
      CloseButton().Reports(window, "close"),
  };
  Dialog("Upgrades", content).Width(680).Pad({30, 66, 30, 46}).AddTo(root);
}

}  // namespace yumblet

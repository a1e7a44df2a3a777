/*
 * Builds the monsters window: home slots, collection, a holder for the lifted card and the
 * floating buttons, all in one scrolling list. While they are built, the pieces put their nodes
 * and components into fields of the window, where the selection and hint code finds them. Node
 * names matter too, as the hints pass them to the tutorial hand.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/home/collection/monster_empty_slot_controller.h"
#include "game/home/collection/monster_ui_controller.h"
#include "game/home/collection/w_monsters.h"
#include "game/monsters/monster_display.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr float kCardScale = 0.74F;
// Slots and cards share this size. A portrait 200 units wide would give a card of 148.
constexpr Vec2 kCardSize{kMonsterPortraitSize.x * kCardScale, kMonsterPortraitSize.y* kCardScale};
constexpr Color kLawn = Color::Hex(0xc9f0a4);

Piece Card(WMonsters& window) {
  // This step runs for each node built, so copies of one piece still get their own controller. The
  // highlight goes in before the portrait and reaches 7 units past the card on each side, which
  // leaves a rim in sight.
  return Piece("Monster Slot").Size(kCardSize.x, kCardSize.y).Do([&window](Node& node) {
    auto& cell = node.Add<MonsterUIController>(Ref(window));
    Picture("rounded")
        .Named("Highlight")
        .Tint(kYellow)
        .Stretch(Padding::All(-7))
        .Hidden()
        .Bind(cell.highlight)
        .AddTo(node);
    MonsterPortrait(kCardScale).Bind(cell.monsterDisplay).AddTo(node);
    window.uiControllers.emplace_back(cell);
  });
}

Piece HomeSlots(WMonsters& window) {
  Pieces slots;
  for (size_t slot = 0; slot < Constants::MAX_MONSTERS_IN_HOME; ++slot) {
    // The controller counts slots from 0 and the name from 1, so slot 0 is "Slot 1". Appending in
    // this order makes a slot's number its index in homeSlotsControllers too.
    slots.push_back(Picture("rounded")
                        .Named(fmt::format("Slot {}", slot + 1))
                        .Tint(kGreen.WithAlpha(0.4F))
                        .With({Icon("icon_home", 76).Tint(kWhite.WithAlpha(0.45F))})
                        .Add<MonsterEmptySlotController>(Ref(window), slot)
                        .Append(window.homeSlotsControllers));
  }
  const Piece grid =
      Grid(3, kCardSize, slots).Gap(16).Set<GridLayout>([](GridLayout& layout) { layout.alignsLastRow = true; });
  return Column({SectionHeader("At Home").Anchor(kTop, 0, -4), grid})
      .Named("Home Slots")
      .On("card_white")
      .Tint(kLawn)
      .Width(590)
      .Pad({0, 38, 0, 26});
}

Piece Collection(WMonsters& window) {
  // One copy of the card for each monster id. The cards don't learn their ids here.
  const Pieces cards(Utilities::GetEnumEntries<MonsterID>(), Card(window));
  const Piece heading = Row({
      SectionHeader("Collection").Width(300),
      Picture("pill").Width(130).With({Caption().Named("Caught Info").FontSize(30).Bind(window.caughtInfoTxt)}),
  });
  // The canvas group spans heading and cards, so both vanish together while a slot is being
  // chosen. The lifted card's holder stands outside it and stays visible.
  return Column({heading.Gap(12),
                 Grid(4, kCardSize, cards).Named("Collection Panel").Gap(9).Bind(window.collectionPanelTr)})
      .Gap(14)
      .Add<CanvasGroup>()
      .Bind(window.collectionPanelCG);
}

Piece FloatingButtons(WMonsters& window) {
  // Text and colour are placeholders: ShowFloatingButtons sets them for each selected card. The
  // reported names stay the same, so "line_up" stands for both "Put" and "Remove".
  const auto button = [](const char* name) { return TextButton(name, "", Skin::Blue).Size(166, 72).FontSize(32); };
  return Column({
                    button("Floating Button").Bind(window.floatingBtn).Reports(window, "line_up"),
                    button("Floating Button 2").Bind(window.floatingBtn2).Reports(window, "info"),
                })
      .Named("Floating Select")
      .On("tooltip")
      .Solid()
      .Size(192, 176)
      .Gap(6)
      .Anchor(kTop)
      .Hidden()
      .Bind(window.floatingSelect);
}

}  // namespace

void BuildMonstersWindow(Node& root, WMonsters& window) {
  // The holder and the floating buttons belong to the scrolled content and so move with the cards.
  // They come last to lie on top of them.
  const Pieces list{
      HomeSlots(window),
      Collection(window),
      Group("Lifted Card", {Title("Select a slot").Named("Select Slot Info").At(0, 160)})
          .Anchor(kTop, 0, -730)
          .Hidden()
          .Bind(window.liftedCardTr),
      FloatingButtons(window),
  };
  const Pieces content{
      ScrollList(Column(list).Pad({0, 40, 8, 20}).Gap(16)).Size(636, 1000).Bind(window.scrollRect),
      CloseButton().Anchor(kTopRight, -32, -16).Reports(window, "close"),
  };
  Dialog("Monsters", content).Width(692).Pad({28, 66, 28, 42}).At(0, -14).AddTo(root);
}

}  // namespace yumblet

/*
 * Lays out the dialog that offers the missing runes and binds its texts and gem panel to the
 * window's fields. The buy button reports to OnButtonClick, while the close button runs the
 * window's own close action.
 */
#include "game/economy/balance_panels.h"
#include "game/economy/balances.h"
#include "game/economy/items_manager.h"
#include "game/garden/machines/w_buy_missing_runes.h"
#include "game/garden/windows/gem_button.h"

namespace yumblet {

using namespace kit;

void BuildBuyMissingRunesWindow(Node& root, WBuyMissingRunes& window) {
  Pieces runes;
  for (const ShardType colour : Utilities::GetEnumValues<ShardType>()) {
    const Sprite rune = ItemsManager::GetTextureNameByType(Balances::ShardAt(static_cast<int>(colour)));
    // InitWithData finds each text by its colour's index, so they must be appended in ShardType
    // order.
    runes.push_back(Column({Icon(rune, 84), Title().FontSize(36).Append(window.shardsNeededTexts)})
                        .Named(fmt::format("Missing {} Runes", NameOf(colour)))
                        .Gap(0));
  }
  const Pieces content{
      Row(runes).On("card").Pad({30, 20, 30, 26}).Gap(14),
      Paragraph().Named("Message").FontSize(27).Bind(window.descText),
      GemButton("Buy Button", window.priceText).Reports(window, "buy"),
      CloseButton().OnClick(window, window.CloseAction()),
      ItemsPanelInWindow(ItemsSubType::Diamond).Anchor(kTop, 0, 100).Bind(window.gemsPanel),
  };
  Dialog("Missing Runes", content).Width(660).AddTo(root);
}

}  // namespace yumblet

/*
 * Builds the nodes of the shop window out of small pieces: the parts of a card, cards, sections,
 * and the dialog around the scrolling list. While it builds, it binds nodes to the Refs of WShop
 * and FreeRewardsPanel and ties clicks to their methods. The prices written here are a first
 * state: WShop::RefreshPrices replaces those of claws and feathers, while battery prices stay as
 * built. The cards of the free rewards start without a prize and are filled by
 * FreeRewardsPanel::ShowSlot.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "game/economy/balance_panels.h"
#include "game/economy/shop/free_rewards_panel.h"
#include "game/economy/shop/shop_item_controller.h"
#include "game/economy/shop/shop_prices.h"
#include "game/economy/shop/w_shop.h"
#include "game/economy/store/iap_button.h"
#include "game/economy/store/iap_manager.h"
#include "game/services/ads_loading_indicator.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

// Three cards and two gaps take 3 * 190 + 2 * 8 = 586 units, which fits the list's width of 628.
constexpr Vec2 kCard{190, 292};
constexpr Vec2 kButton{166, 70};
constexpr float kGap = 8;
// A pack's picture, which fits between the name and the amount.
constexpr float kPackSide = 132;

// By PowderTypes.
constexpr std::array kFeatherPictures{"feather_red", "feather_blue", "feather_gold"};
// In the same order as the pictures, since FeatherCard takes both with one index.
constexpr std::array kFeatherGlows{kRed, kBlue, kYellow};

// The parts of a card, from top to bottom.
Piece NameLine(std::string name) {
  return Title(std::move(name)).Named("Name").FontSize(26).Shrink().Size(164, 36).At(0, 116).Add<KeepClear>();
}
Piece Goods(const Piece& picture, Color glow = kWhite) {
  return Group("Goods", {Icon("glow", 186).Tint(glow), picture}).At(0, 30);
}
// It reads as one with the price below it.
Piece AmountLine(std::string amount) {
  return Caption(std::move(amount)).Named("Amount").FontSize(34).At(0, -34).Add<KeepClear>();
}
// Positions count upwards from the card's centre. The button covers -127 to -57, which leaves 19
// units above the card's lower edge at -146.
Piece AtFoot(const Piece& button) { return button.Size(kButton.x, kButton.y).At(0, -92); }

Piece Card(std::string name, Sprite face, Pieces parts) {
  return Picture(std::move(face)).Named(std::move(name)).Size(kCard.x, kCard.y).With(std::move(parts));
}

template <class Subject>
Piece Explaining(const Piece& card, Subject subject) {
  // The type of the subject picks the overload of Describe. The lambda keeps its own copy, so
  // callers can pass a local, as PackCard does.
  return card.Do([subject](Node& node) { node.Add<ShopItemController>().Describe(subject); });
}

Piece PriceButton(std::string name, const CurrencyData& price) {
  // FeatherCard binds the icon by this name, so the two must match; RefreshPowdersDisplay hides
  // the icon through that Ref.
  const Piece tag =
      Row({Icon(price.GetTextureName(), 38).Named("Cost Icon"), Caption(std::to_string(price.amount)).FontSize(30)})
          .Add<KeepClear>();
  return AtFoot(PictureButton(std::move(name), SpriteOf(Skin::Blue))).With({tag.Gap(6).At(0, 5)});
}

Piece PackCard(const ShopPrices::Pack& pack, Sprite picture, const Piece& button) {
  // The title, the amount and the tooltip come from this one item, so they cannot disagree: "5
  // claw:super" gives x5.
  const CurrencyData goods = pack.Goods();
  return Explaining(Card(goods.GetDisplayName() + " Entry", "card",
                         {
                             Goods(Icon(std::move(picture), kPackSide).At(0, 9)),
                             NameLine(goods.GetDisplayName()),
                             AmountLine(fmt::format("x{}", goods.amount)),
                             button,
                         }),
                    goods);
}

Piece ClawCard(WShop& shop, ClawType claw) {
  const ShopPrices::Pack& pack = ShopPrices::Of(claw);
  return PackCard(pack, pack.Goods().name + "_claw_pack",
                  PriceButton(fmt::format("Buy {} Claw Button", NameOf(claw)), pack.Price())
                      .Bind(shop.clawsPriceText.at(static_cast<size_t>(claw)))
                      .OnClick(shop, [&shop, claw] { shop.BuyClaws(claw); }));
}

Piece BatteryCard(WShop& shop, TokenType token) {
  const ShopPrices::Pack& pack = ShopPrices::Of(token);
  // The button's name has to match the one that ButtonToPointAt returns, such as Buy Catch Battery
  // Button, since the tutorial hand is sent to that name.
  return PackCard(
      pack, pack.Goods().name + "_battery_pack",
      PriceButton(fmt::format("Buy {} Battery Button", NameOf(token)), pack.Price()).OnClick(shop, [&shop, token] {
        shop.BuyTokens(token);
      }));
}

Piece FeatherCard(WShop& shop, PowderTypes powder) {
  const auto index = static_cast<size_t>(powder);
  WShop::FeatherEntry& entry = shop.feathers.at(index);
  const std::string name = fmt::format("{} Feather", NameOf(powder));
  // Built hidden; RefreshPowdersDisplay writes the number of charges and shows the badge when this
  // feather is active.
  const Piece charges = Picture("badge").Named("Charges").With({Caption().FontSize(28).Bind(entry.chargesText)});
  // The tooltip is given the powder and not an item, so it lists rarity chances and has no title.
  return Explaining(
      Card(name + " Entry", "card",
           {
               Goods(Icon(kFeatherPictures.at(index), 116).At(0, 6), kFeatherGlows.at(index).WithAlpha(0.55F)),
               NameLine(name),
               Label(fmt::format("{} respawns", ShopPrices::kFeatherCharges)).FontSize(22).At(0, -38),
               charges.At(58, 68).Hidden().Bind(entry.chargesBadge),
               PriceButton(fmt::format("Buy Feather {} Button", index + 1), ShopPrices::Of(powder))
                   .Bind(entry.buttonImage)
                   .Bind(entry.priceText)
                   .Bind(entry.costIcon, "Cost Icon")
                   .OnClick(shop, [&shop, powder] { shop.BuyPowders(powder); }),
           }),
      powder);
}

Piece RefillRow(WShop& shop) {
  // As wide as three cards with their gaps, so that its edges line up with the batteries above.
  // The 7 hours are plain text and do not follow a setting.
  return Row({
                 Icon("token_prize", 68),
                 Paragraph("Prize Batteries refill for free every 7 hours").FontSize(23).AlignText(kLeft).Flex(),
                 TextButton("Refill Button", "Refill", Skin::Yellow)
                     .Size(kButton.x, kButton.y)
                     .FontSize(30)
                     .OnClick(shop, [&shop] { shop.OnRefillClick(); }),
             })
      .Named("Refill")
      .On("card")
      .Width(3 * kCard.x + 2 * kGap)
      .Pad({16, 14, 12, 20})
      .Gap(12);
}

// The store's products of one currency. Their pictures are numbered from 1.
Piece Products(const std::array<const char*, 6>& productIds, const std::string& picturePrefix) {
  Pieces cards;
  for (const char* const productId : productIds) {
    const platform::Product& product = ProductOf(productId);
    // Compares pointers, which works because both come from the same array. The last product gets
    // the golden card, so the arrays must stay sorted from smallest to largest.
    const bool isLargest = productId == productIds.back();
    // The size is read before the card is added, so the pictures run from 1 to 6. The amount is
    // that of the first payout, which a product must therefore have.
    cards.push_back(Card(product.id, isLargest ? "card_gold" : "card",
                         {
                             Goods(Icon(picturePrefix + std::to_string(cards.size() + 1), kPackSide).At(0, 9)),
                             NameLine(product.localizedTitle),
                             AmountLine(std::to_string(IAPManager::ItemOf(product.payouts.at(0)).amount)),
                             AtFoot(PurchaseButton(product).FontSize(30)),
                         }));
  }
  return Grid(3, kCard, std::move(cards)).Gap(kGap);
}

Piece FreeRewardCard(FreeRewardsPanel& panel, size_t index) {
  FreeRewardsPanel::Slot& slot = panel.slots.at(index);
  const Piece label = Row({Icon("ads_icon", 44), Caption("FREE").FontSize(30)}).Gap(6).At(0, 5);
  const Piece button =
      PictureButton(fmt::format("Free Reward {} Button", index + 1), SpriteOf(Skin::Yellow)).With({label, AdSpinner()});
  // Status and button share the foot of the card, and ShowSlot lets only one of them be seen. The
  // face is white because ShowSlot tints it. The tooltip's text is set there too, as the prize
  // changes with the period.
  return Card(fmt::format("Free Reward {}", index + 1), "card_white",
              {
                  Goods(Piece("Item").Add<Image>().At(0, 8).Bind(slot.itemImage)),
                  NameLine({}).Bind(slot.nameText),
                  AmountLine({}).Bind(slot.amountText),
                  AtFoot(Title().Named("Status").FontSize(30).Tint(kFadedInk).Bind(slot.statusText)),
                  AtFoot(button).Bind(slot.button).OnClick(panel, [&panel] { panel.WatchFreeReward(); }),
              })
      .Bind(slot.background)
      .Add<ShopItemController>()
      .Bind(slot.entry);
}

Piece Section(WShop& shop, ShopCategory category, const std::string& title, Pieces content) {
  // ScrollTo finds a section through the Ref of its category, so it must be bound under the value
  // that CategoryOf returns for its items.
  return Column({SectionHeader(title)})
      .With(std::move(content))
      .Named(title + " Section")
      .Pad({0, 14, 0, 10})
      .Gap(10)
      .Bind(shop.categoryPanels.at(static_cast<size_t>(category)));
}

Piece Cards(Pieces cards) { return Row(std::move(cards)).Gap(kGap); }

Piece FreeRewardsSection(WShop& shop) {
  // The section starts with its header alone, because the cards bind to a panel that exists only
  // once the node does. The panel sits on the section's own node, so that hiding itself hides the
  // header as well. Refresh, which Awake calls, uses the reset text and the slots, so each of the
  // FREE_REWARDS_COUNT slots needs a card here.
  return Section(shop, ShopCategory::FreeRewards, "Free Rewards", {}).Do([](Node& section) {
    auto& panel = section.Add<FreeRewardsPanel>();
    Title().Named("Reset Text").FontSize(26).Bind(panel.resetText).AddTo(section);
    Cards({FreeRewardCard(panel, 0), FreeRewardCard(panel, 1), FreeRewardCard(panel, 2)}).AddTo(section);
  });
}

Piece Sections(WShop& shop) {
  using enum ShopCategory;
  // This order is only what the player sees from top to bottom. Scrolling goes by category, so
  // sections can change places freely.
  return Column({
                    FreeRewardsSection(shop),
                    Section(shop, Claws, "Claws",
                            {
                                Cards({ClawCard(shop, ClawType::Super), ClawCard(shop, ClawType::Ultra),
                                       ClawCard(shop, ClawType::Master)}),
                            }),
                    Section(shop, Batteries, "Batteries",
                            {
                                Cards({BatteryCard(shop, TokenType::Prize), BatteryCard(shop, TokenType::Catch),
                                       BatteryCard(shop, TokenType::Help)}),
                                RefillRow(shop),
                            }),
                    Section(shop, Feathers, "Magic Feathers",
                            {
                                Cards({FeatherCard(shop, PowderTypes::Red), FeatherCard(shop, PowderTypes::Blue),
                                       FeatherCard(shop, PowderTypes::Golden)}),
                            }),
                    Section(shop, Gems, "Gems", {Products(ShopPrices::kGemProducts, "gem_pack_")}),
                    Section(shop, Gold, "Gold", {Products(ShopPrices::kGoldProducts, "gold_pack_")}),
                })
      .Named("Content")
      .Gap(0)
      .Pad({0, 0, 0, 8});
}

}  // namespace

void BuildShopWindow(Node& root, WShop& shop) {
  // The list's 628 units are the dialog's 684 less the padding of 28 on either side. The name that
  // the close button reports is the one OnButtonClick waits for.
  Dialog(
      "Shop",
      {
          Row({ItemsPanelInWindow(ItemsSubType::Gold).Width(220), ItemsPanelInWindow(ItemsSubType::Diamond).Width(220)})
              .Gap(40),
          ScrollList(Sections(shop)).Size(628, 930).Bind(shop.scrollRect),
          CloseButton().Anchor(kTopRight, -32, -18).Reports(shop, "close"),
      })
      .Width(684)
      .Pad({28, 62, 28, 44})
      .Gap(10)
      .At(0, -16)
      // The close button is moved in from the screen's edge, so the ribbon makes room for it.
      .Do([](Node& dialog) { dialog.Child("Ribbon").size.x -= 64; })
      .AddTo(root);
}

}  // namespace yumblet

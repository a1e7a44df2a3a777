#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/economy/currency_data.h"
#include "game/economy/shop_item.h"
#include "game/ui/window.h"

namespace yumblet {

class Image;
class ScrollView;
class Text;

// The shop. Its data, if any, is the ShopItem to open at.
class WShop : public Window {
 public:
  struct FeatherEntry {
    Ref<Node> chargesBadge;
    Ref<Text> chargesText;
    Ref<Text> priceText;
    Ref<Node> costIcon;
    Ref<Image> buttonImage;
  };

  // Opens the shop at the item's section, or scrolls there when the shop is the top window already.
  static void OpenAt(ShopItem item);

  // Whether the shop shows its free rewards, and whether one is waiting, which is the rule of the shop's badge.
  static bool IsFreeRewardsVisible();
  static bool IsFreeRewardsAvailable();

  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  void OnWindowReactivated() override;
  void OnWindowBeginClose() override;
  void OnWindowClosed() override;

  void ScrollTo(ShopCategory category);

  void OnButtonClick(const std::string& btnName);
  void BuyClaws(ClawType claw);
  void BuyTokens(TokenType token);
  void BuyPowders(PowderTypes powder);
  void OnRefillClick();

  // For the garden, which lies under the shop. A feather is in the player's state when it is chosen, and saved when it
  // has been bought.
  static inline Event<> OnBatteriesBought;
  static inline Event<> OnFeatherChosen;
  static inline Event<> OnFeatherBought;

  Ref<ScrollView> scrollRect;
  // By ShopCategory, ClawType and PowderTypes.
  std::array<Ref<Node>, 6> categoryPanels;
  std::array<Ref<Text>, 3> clawsPriceText;
  std::array<FeatherEntry, 3> feathers;

 private:
  void Awake() override;
  Routine FinishOpening();
  void OnTutorialAction(const std::string& action);
  void RefreshPrices();
  void RefreshPowdersDisplay();

  // Asks whether to buy, or else offers more of the currency.
  void Confirm(const CurrencyData& price, const std::string& goods, Action buy);
  void SaveClaws(const CurrencyData& price, const CurrencyData& pack);
  void SavePowder(const CurrencyData& price, PowderTypes powder);

  std::optional<ShopItem> openedAt_;
  // A step of a tutorial forbids leaving.
  bool closeButtonDisabled_ = false;
  Subscription tutorialActions_;
};

void BuildShopWindow(Node& root, WShop& shop);

}  // namespace yumblet

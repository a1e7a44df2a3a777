/*
 * Sells claws, batteries and feathers for gold and gems. The Buy methods turn away clicks that the
 * running tutorial does not allow, take goods and price from ShopPrices and pass them to Confirm,
 * which checks the balance and asks the player. On a yes, Pay queues the cost and the goods and
 * sends them in one save, together with the fields that SaveClaws or SavePowder queued just
 * before. What a tutorial gives away takes the same path with a price of 0.
 */
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/shop/shop_prices.h"
#include "game/economy/shop/w_shop.h"
#include "game/garden/scene/monster_sets.h"
#include "game/player/save_queue.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }
bool InFreeClaws() { return Tutorial().currentTutorialId == "free_claws"; }
bool InFreeFeathers() { return Tutorial().currentTutorialId == "free_feathers"; }

// What the two tutorials give away.
bool IsFree(ClawType claw) { return InFreeClaws() && claw == ClawType::Super && !SaveManager::playerData.gotFreeClaws; }
bool IsFree(PowderTypes powder) { return InFreeFeathers() && powder == PowderTypes::Blue; }

std::string PriceText(const CurrencyData& price, bool isFree) { return isFree ? "FREE" : std::to_string(price.amount); }

// Saves the price and the goods with whatever else has been queued. The balances change once the cloud has them.
void Pay(const CurrencyData& price, const CurrencyData& goods, Action onPaid) {
  const auto cost =
      PendingChange::Cost(AcquisitionKind::Premium, TransactionContext::Shop, price.GetSubType().value(), price.amount);
  const auto gain = CurrencyUtilities::AddToFirebaseSaveQueue(goods, AcquisitionKind::Soft, TransactionContext::Shop);
  const auto settle = [cost, gain, onPaid = std::move(onPaid)] {
    cost.Settle();
    gain.Settle();
    // This save does not ask for autoSaveLocal, so the game is saved here, after both balances
    // have changed in memory.
    SaveManager::SaveGame();
    onPaid();
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = settle, .blockInput = true});
}

}  // namespace

void WShop::RefreshPrices() {
  for (const ClawType claw : Utilities::GetEnumValues<ClawType>()) {
    clawsPriceText.at(static_cast<size_t>(claw))->text = PriceText(ShopPrices::Of(claw).Price(), IsFree(claw));
  }
  for (const PowderTypes powder : Utilities::GetEnumValues<PowderTypes>()) {
    feathers.at(static_cast<size_t>(powder)).priceText->text = PriceText(ShopPrices::Of(powder), IsFree(powder));
  }
  // Comes last, since it puts ACTIVATED over the price that the loop has just written.
  RefreshPowdersDisplay();
}

void WShop::RefreshPowdersDisplay() {
  const PlayerData& player = SaveManager::playerData;
  if (player.activePowderCount < 1 || player.activePowder < 1) return;
  // activePowder holds the PowderTypes value plus one, so that values below 1 can stand for no
  // feather: 2 leads to feathers[1].
  const FeatherEntry& entry = feathers.at(player.activePowder - 1);
  entry.chargesText->text = std::to_string(player.activePowderCount);
  entry.chargesBadge->SetActive(true);
  entry.priceText->text = "ACTIVATED";
  entry.costIcon->SetActive(false);
  entry.buttonImage->sprite = "red_button";
}

void WShop::Confirm(const CurrencyData& price, const std::string& goods, Action buy) {
  const Core& core = Core::Instance();
  if (!core.itemsManager->HasAmountShowInsufficientWindow(price.GetSubType().value(), price.amount)) return;
  core.windowManager->ShowConfirmationWindow("Confirmation", fmt::format("Are you sure you want to buy {}?", goods),
                                             WhileAlive(std::move(buy)));
}

void WShop::BuyClaws(ClawType claw) {
  // In the claws tutorial a click counts only while the close button is locked.
  if (InFreeFeathers() || (InFreeClaws() && !closeButtonDisabled_)) return;
  Sound::Play("pop");
  if (InFreeClaws() && !IsFree(claw)) return;
  const CurrencyData pack = ShopPrices::Of(claw).Goods();
  CurrencyData price = ShopPrices::Of(claw).Price();
  if (IsFree(claw)) price.amount = 0;
  Confirm(price, fmt::format("{0} {1} Claw", pack.amount, NameOf(claw)), [=, this] { SaveClaws(price, pack); });
}

void WShop::SaveClaws(const CurrencyData& price, const CurrencyData& pack) {
  if (InFreeClaws()) {
    // Set before the save goes out: from here on IsFree is false for the super claw, and a second
    // click in the tutorial ends in BuyClaws.
    SaveManager::playerData.gotFreeClaws = true;
    SaveManager::AddToSaveQueue("gotFreeClaws", true);
  }
  Pay(price, pack, [shop = Ref(*this)] {
    if (!InFreeClaws()) return;
    Tutorial().TriggerTutorial("claw_purchased");
    // The flag is set by now, so the super claw's price changes from FREE to 25.
    if (shop) shop->RefreshPrices();
  });
}

void WShop::BuyTokens(TokenType token) {
  if (InFreeClaws() || InFreeFeathers()) return;
  Sound::Play("pop");
  const CurrencyData pack = ShopPrices::Of(token).Goods();
  const CurrencyData price = ShopPrices::Of(token).Price();
  // Once the player has agreed, paying needs only copies of the price and the pack. The event is
  // static, so it does not depend on the window still being there.
  Confirm(price, fmt::format("{0} {1} Battery", pack.amount, NameOf(token)),
          [=] { Pay(price, pack, [] { OnBatteriesBought(); }); });
}

void WShop::BuyPowders(PowderTypes powder) {
  if (InFreeClaws()) return;
  Sound::Play("pop");
  // SavePowder overwrites the type and the charges, so a second feather would wipe out what is
  // left of the first.
  if (SaveManager::playerData.activePowderCount > 0) {
    return Core::Instance().windowManager->ShowInfo(
        "A Magic Feather is already active. You can only activate one at a time");
  }
  if (InFreeFeathers() && !IsFree(powder)) return;
  CurrencyData price = ShopPrices::Of(powder);
  if (IsFree(powder)) price.amount = 0;
  Confirm(price, fmt::format("{} Feather", NameOf(powder)), [=, this] { SavePowder(price, powder); });
}

void WShop::SavePowder(const CurrencyData& price, PowderTypes powder) {
  PlayerData& player = SaveManager::playerData;
  player.activePowder = static_cast<int>(powder) + 1;
  player.activePowderCount = ShopPrices::kFeatherCharges;
  SaveManager::AddToSaveQueue("activePowder", player.activePowder);
  SaveManager::AddToSaveQueue("activePowderCount", player.activePowderCount);
  OnFeatherChosen();
  // The garden's next monsters were drawn without the feather.
  MonsterSets::RedrawNext();
  // A feather has no balance: its two fields are in the queue already, so the goods are empty and
  // only the price is left to pay.
  Pay(price, {}, [shop = Ref(*this)] {
    if (shop) shop->RefreshPowdersDisplay();
    OnFeatherBought();
    Tutorial().TriggerTutorial("feather_purchased");
    TutorialManager::RefreshTutorialState();
  });
}

}  // namespace yumblet

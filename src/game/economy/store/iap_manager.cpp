/*
 * Takes each purchase from the store's event to a saved payout and a confirmation. OnPurchasedItem
 * puts it in a queue, and Update starts Deliver for the front one when no delivery is running.
 * Deliver waits until saving is possible, then looks up the purchase's cloud record: if there is
 * one it only confirms, otherwise PayOut queues items and record together and starts the save.
 * ConfirmAndThank runs from that save's completion action. The shared state is the waiting queue,
 * the handle of the running delivery and the global save queue.
 */
#include "game/economy/store/iap_manager.h"

#include "base/build_info.h"
#include "cloud/layout.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/store/iap_promo_controller.h"
#include "game/player/cloud_path.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/ui/window_manager.h"
#include "platform/game_tuning.h"

namespace yumblet {
namespace {

using platform::Product;
using platform::Purchase;

const char* TextOf(bool condition) { return condition ? "True" : "False"; }

// Deliver polls this twice: before it builds a path from the user's id, and again before it fills
// the save queue.
bool CanSave() {
  const Core& core = Core::Instance();
  return Core::initialSceneLoaded && core.firebaseManager->user && !core.isLoadingScene && !Core::reInitializing;
}

// A store appends the application's name in parentheses.
std::string ShortTitle(const Product& product) {
  const size_t parenthesis = product.localizedTitle.find('(');
  if (parenthesis == std::string::npos) return product.localizedTitle;
  // The character before the parenthesis goes too, normally a space: in "Small Gold (Game)" the
  // parenthesis is at 11, so 10 characters remain, "Small Gold". A parenthesis at 0 gives an empty
  // title, and the check keeps 0 - 1 from wrapping round to the largest size_t.
  return product.localizedTitle.substr(0, parenthesis == 0 ? 0 : parenthesis - 1);
}

std::vector<PendingChange> QueuePayouts(const Product& product) {
  // All are read first, so that a malformed one leaves nothing in the queue.
  std::vector<CurrencyData> items;
  items.reserve(product.payouts.size());
  for (const platform::Payout& payout : product.payouts) {
    Log::Info("Granting {0} {1} {2} {3}", payout.quantity, payout.type, payout.subtype, payout.data);
    items.push_back(IAPManager::ItemOf(payout));
  }
  std::vector<PendingChange> gains;
  gains.reserve(items.size());
  for (const CurrencyData& item : items) {
    gains.push_back(
        CurrencyUtilities::AddToFirebaseSaveQueue(item, AcquisitionKind::Premium, TransactionContext::IAPPurchase));
  }
  return gains;
}

void QueueRecord(const Purchase& purchase, const std::string& record) {
  SaveManager::saveQueue[record + "/tID"] = purchase.transactionId;
  SaveManager::saveQueue[record + "/id"] = purchase.product.id;
  PlayerData& player = SaveManager::playerData;
  // For gold_small the total grows by 12000. An unlisted product leaves the total unchanged, but
  // its purchase date is still written.
  if (const auto price = IAPManager::IapPrice(purchase.product.id)) {
    player.totalPurchases += *price;
    SaveManager::AddToSaveQueue("totalPurchases", player.totalPurchases);
  }
  player.lastPurchaseDate = Core::Instance().timeManager->serverTime.ticks;
  SaveManager::AddToSaveQueue("lastPurchaseDate", player.lastPurchaseDate);
}

void ConfirmAndThank(const Purchase& purchase, const std::vector<PendingChange>& gains) {
  const Core& core = Core::Instance();
  // Confirmation has to come after the save: once confirmed, the store has no reason to deliver
  // the purchase again, so a payout that was not stored could not be recovered.
  core.services.store.ConfirmPendingPurchase(purchase);
  core.windowManager->ShowInfo(fmt::format("You've purchased {}!", ShortTitle(purchase.product)), "Thank you!", true,
                               [gains] {
                                 // The gains are captured by value because this action can run
                                 // long after the function has returned.
                                 for (const PendingChange& gain : gains) gain.Settle();
                                 SaveManager::SaveGame();
                               });
  platform::Attributes attributes;
  if (const auto price = IAPManager::IapPrice(purchase.product.id)) attributes.emplace_back("price", *price);
  core.services.tuning.SendRewardEvent("purchase", attributes);
}

AnyTask PayOut(const Purchase& purchase, const std::string& record) {
  // This goes first because a malformed payout throws here, before the record or the purchase
  // total has been touched.
  const std::vector<PendingChange> gains = QueuePayouts(purchase.product);
  QueueRecord(purchase, record);
  return SaveManager::SaveToFirebaseAllQueued({
      .immediatelyShowSpinner = true,
      .OnCompletedAction = [purchase, gains] { ConfirmAndThank(purchase, gains); },
      .blockInput = true,
  });
}

}  // namespace

CurrencyData IAPManager::ItemOf(const platform::Payout& payout) {
  // Quantity and subtype are joined into one text for the parser: 3 and "x" become "3 x".
  return CurrencyUtilities::ParseSingle(fmt::format("{} {}", payout.quantity, payout.subtype));
}

void IAPManager::Awake() {
  platform::Store& store = Core::Instance().services.store;
  Listen(store.OnPurchased, [this](const Purchase& purchase) { OnPurchasedItem(purchase); });
  // A failure changes no state here and is logged in development builds only. IAPButton reports it
  // to its own listeners.
  Listen(store.OnPurchaseFailed, [](const std::string& productId, platform::PurchaseFailure reason) {
    if (IsDevelopmentBuild()) Log::Info("(IAP MANAGER) Purchase Failed : {}. Reason: {}", productId, ToString(reason));
  });
}

void IAPManager::InitStore() {
  // The old delivery and queue are dropped before Init, so that purchases the store delivers anew
  // do not stand behind stale copies of themselves.
  delivery_.Stop();
  waiting_.clear();
  Core::Instance().services.store.Init();
}

void IAPManager::OnPurchasedItem(const Purchase& purchase) {
  Log::Info("<color=green>(IAP MANAGER) Purchased : {}</color>", purchase.product.id);
  if (purchase.product.payouts.empty()) return;
  Log::Info("Wait for purchase ready...");
  waiting_.push_back(purchase);
}

void IAPManager::Update() {
  // A running delivery holds back the rest of the queue, so at most one purchase is started per
  // frame and never two side by side.
  if (waiting_.empty() || delivery_.IsPending()) return;
  Purchase next = std::move(waiting_.front());
  waiting_.pop_front();
  delivery_ = StartRoutine(Deliver(std::move(next)));
}

// After a failure the other purchases wait too: "Retry" has the store deliver all of them again.
Routine IAPManager::Deliver(Purchase purchase) {
  const Core& core = Core::Instance();
  Log::Info("Initial scene loaded: {}, signed in: {}, no scene loading: {}", TextOf(Core::initialSceneLoaded),
            TextOf(core.firebaseManager->user.has_value()), TextOf(!core.isLoadingScene));
  co_await Until(CanSave);
  Log::Info("<color=green>Purchase complete, paying out based on defined payouts</color>");

  // The path is made of the user's id and the ticks of the purchase date, so a repeated delivery
  // with the same date finds the record that the first one saved.
  const std::string record =
      CloudPath({cloud::kPurchases, core.firebaseManager->UserId(), std::to_string(purchase.date.ticks)});
  Hold spinner = core.firebaseManager->AddSpinnerStack();
  const Task<cloud::Snapshot> read = core.firebaseManager->At(record).Get();
  co_await read;
  // Without an answer nobody knows whether this purchase was already paid, so it is neither paid
  // nor confirmed.
  if (read.Failed()) {
    spinner.Detach();
    core.firebaseManager->ConnectionFaulted(read.Error());
    waiting_.clear();
    co_return;
  }
  spinner.End();

  // A record means that the items were saved earlier and only the confirmation is outstanding.
  // Paying here would grant them twice.
  if (read.Result().Exists()) {
    if (IsDevelopmentBuild()) {
      Log::Info("<color=green>Purchased items already saved! call confirm pending purchase!</color>");
    }
    core.services.store.ConfirmPendingPurchase(purchase);
    co_return;
  }
  // The read took time, in which a scene may have begun to load or the game to initialise again,
  // so the condition is awaited once more.
  co_await Until(CanSave);
  const AnyTask save = PayOut(purchase, record);
  // Waiting here keeps the delivery handle pending until the save has ended, which is what holds
  // Update back.
  co_await save;
  if (save.Failed()) waiting_.clear();
}

void IAPManager::ShowIAPPromo(const std::string& productId, Action onPromoShowed) {
  const Core& core = Core::Instance();
  // The count ends with the callback, whether or not the window could be made.
  const auto spinner = std::make_shared<Hold>(core.firebaseManager->AddSpinnerStack());
  // The hold is shared, so every copy of this callback ends the same one.
  InstantiateAsync(OfferKey(productId), core.topLayerCanvas.Get(), [spinner, onPromoShowed](Node&) {
    spinner->End();
    if (onPromoShowed) onPromoShowed();
  });
}

}  // namespace yumblet

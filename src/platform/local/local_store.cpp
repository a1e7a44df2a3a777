/*
 * Sells the catalogue's products through a sheet and keeps a receipt for each accepted purchase.
 * Buy checks and asks, and Settle records, announces and then fulfils the promise. Init announces
 * again whatever is still unconfirmed, so listeners may hear of one purchase more than once.
 */
#include "platform/local/local_store.h"

#include <algorithm>

#include "platform/local/catalogue.h"
#include "platform/sheets/purchase_sheet.h"

namespace yumblet::platform {
namespace {

// The text comes from the receipt's date alone, so a repeated delivery carries the same one: ticks
// of 1000 give "test-1000".
Purchase PurchaseOf(const Product& product, const Receipt& receipt) {
  return {product, fmt::format("test-{}", receipt.date.ticks), receipt.date};
}

}  // namespace

void LocalStore::Init() {
  isInitialized_ = true;
  deferred_.Run([this] { DeliverPending(); });
}

const Product* LocalStore::FindProduct(std::string_view productId) const {
  const auto product = std::ranges::find(Catalogue(), productId, &Product::id);
  return product == Catalogue().end() ? nullptr : &*product;
}

Task<Purchase> LocalStore::Buy(std::string_view productId) {
  const auto refuse = [&](PurchaseFailure reason) { return FailedTask<Purchase>(ReportFailure(productId, reason)); };
  const Product* const product = FindProduct(productId);
  // This check comes first, so before Init even an unknown product is reported as
  // PurchasingUnavailable.
  if (!isInitialized_) return refuse(PurchaseFailure::PurchasingUnavailable);
  if (!product) return refuse(PurchaseFailure::ProductUnavailable);
  if (isAsking_) return refuse(PurchaseFailure::PurchaseInProgress);

  const Promise<Purchase> promise;
  OpenPurchaseSheet(*product, [this, product, promise](bool isAccepted) { Settle(*product, isAccepted, promise); });
  // Settle clears this flag, so the sheet's answer has to come after this line.
  isAsking_ = true;
  return promise.GetTask();
}

void LocalStore::Settle(const Product& product, bool isAccepted, const Promise<Purchase>& promise) {
  isAsking_ = false;
  if (!isAccepted) return promise.Fail(ReportFailure(product.id, PurchaseFailure::UserCancelled));
  // The receipt is stored before anyone hears of the purchase. If the game stops in between,
  // DeliverPending can still announce it.
  const auto receipt = receipts_.Add(product.id, clock_.UtcNow());
  // Without a receipt nothing is announced, so nothing is paid out.
  if (!receipt) return promise.Fail(ReportFailure(product.id, PurchaseFailure::PurchasingUnavailable));

  const Purchase purchase = PurchaseOf(product, *receipt);
  OnPurchased(purchase);
  promise.Succeed(purchase);
}

// A listener may confirm as it hears, hence the copy. A product that this version lacks waits for one that has it.
void LocalStore::DeliverPending() {
  for (const Receipt& receipt : std::vector(receipts_.Pending())) {
    if (const Product* const product = FindProduct(receipt.productId)) OnPurchased(PurchaseOf(*product, receipt));
  }
}

// Tells the listeners and returns the matching error for the task, so both report the same reason.
TaskError LocalStore::ReportFailure(std::string_view productId, PurchaseFailure reason) const {
  OnPurchaseFailed(std::string(productId), reason);
  return {static_cast<int>(reason), std::string(ToString(reason))};
}

}  // namespace yumblet::platform

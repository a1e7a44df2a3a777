#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/task.h"

namespace yumblet::platform {

struct Payout {
  // A whole number.
  double quantity = 0;
  // An item text without its amount, such as "token:catch".
  std::string subtype;
  // These two are only for the log.
  std::string type;
  std::string data;
};

struct Product {
  std::string id;
  std::string localizedTitle;
  std::string localizedPrice;
  // Each names a different balance.
  std::vector<Payout> payouts;
};

struct Purchase {
  Product product;
  std::string transactionId;
  // The receipt's date, which no other purchase shares.
  DateTime date;
};

enum class PurchaseFailure { UserCancelled, ProductUnavailable, PurchasingUnavailable, PurchaseInProgress };

// The name of the value.
std::string_view ToString(PurchaseFailure reason);

// The in-app store. It belongs to the main thread, where its events are raised and its tasks end.
class Store {
 public:
  virtual ~Store() = default;

  // Every call delivers the purchases that are still pending again, oldest first, in the next frame.
  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;

  // Null for an id that the catalogue lacks. The product lives as long as the store, and needs no Init.
  virtual const Product* FindProduct(std::string_view productId) const = 0;

  // Asks the player. The task is for the button that asked: it ends after one of the two events has been raised, and
  // the message of its error is the name of the PurchaseFailure.
  virtual Task<Purchase> Buy(std::string_view productId) = 0;
  // Ends a purchase for good. Until then it is pending, also across restarts. Confirming twice does no harm.
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;

  Event<const Purchase&> OnPurchased;
  // With the product's id.
  Event<const std::string&, PurchaseFailure> OnPurchaseFailed;
};

}  // namespace yumblet::platform

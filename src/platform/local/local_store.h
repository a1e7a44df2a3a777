/*
 * Declares a store whose purchases stay pending as receipts until the game confirms them.
 */
#pragma once

#include <filesystem>

#include "engine/clock.h"
#include "platform/local/deferred_calls.h"
#include "platform/local/receipts.h"
#include "platform/store.h"

namespace yumblet::platform {

// The game's own store. Its purchases are tests: they pay out, and no money is charged.
class LocalStore : public Store {
 public:
  LocalStore(std::filesystem::path file, const Clock& clock) : receipts_(std::move(file)), clock_(clock) {}

  void Init() override;
  bool IsInitialized() const override { return isInitialized_; }
  // Returns null for an unknown id. Otherwise the pointer leads into the catalogue and stays
  // valid.
  const Product* FindProduct(std::string_view productId) const override;
  Task<Purchase> Buy(std::string_view productId) override;
  // The date alone identifies the receipt, so a purchase must be confirmed with the date it was
  // announced with.
  void ConfirmPendingPurchase(const Purchase& purchase) override { receipts_.Remove(purchase.date); }

 private:
  void Settle(const Product& product, bool isAccepted, const Promise<Purchase>& promise);
  void DeliverPending();
  TaskError ReportFailure(std::string_view productId, PurchaseFailure reason) const;

  Receipts receipts_;
  const Clock& clock_;
  bool isInitialized_ = false;
  // True while the purchase sheet is open, which allows one purchase at a time.
  bool isAsking_ = false;
  DeferredCalls deferred_;
};

}  // namespace yumblet::platform

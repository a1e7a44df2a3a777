/*
 * Buys through the purchase sheet and checks what the store delivers, keeps and refuses. Start
 * restarts the services and empties the list of deliveries, so what a test finds there right
 * afterwards was handed out again from an earlier run. Buy opens the sheet and presses its button;
 * the purchase then stays pending until it is confirmed. Start leaves the list of failures alone,
 * so they add up in the order they came.
 */
#include "platform/store.h"

#include <gmock/gmock.h>

#include <set>

#include "base/files.h"
#include "platform/local/catalogue.h"
#include "platform/local/receipts.h"
#include "support/platform/services_fixture.h"

namespace yumblet::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public ServicesFixture {
 protected:
  StoreTest() { Start(); }

  void Start() {
    RestartServices();
    delivered.clear();
    // Both subscriptions precede Init, so that purchases left pending by an earlier run aren't
    // handed out before anyone listens.
    Get().store.OnPurchased.Subscribe([this](const Purchase& purchase) { delivered.push_back(purchase); }).Detach();
    Get().store.OnPurchaseFailed.Subscribe([this](auto&, auto reason) { failures.push_back(reason); }).Detach();
    Get().store.Init();
    Step();
  }

  Task<Purchase> Buy(const char* productId) {
    const Task<Purchase> purchase = Get().store.Buy(productId);
    Tap("Purchase Sheet/Buy Button");
    return purchase;
  }

  const fs::path file = profile.DeviceFolder() / "purchases.json";
  std::vector<Purchase> delivered;
  std::vector<PurchaseFailure> failures;
};

TEST_F(StoreTest, APurchaseComesAgainUntilItIsConfirmed) {
  const Purchase gold = Buy("gold_small").Result();
  const Purchase bundle = Buy("catch_bundle").Result();
  EXPECT_EQ(delivered.size(), 2U);
  EXPECT_NE(gold.transactionId, bundle.transactionId);
  Get().store.ConfirmPendingPurchase(gold);

  Start();
  ASSERT_EQ(delivered.size(), 1U);
  EXPECT_EQ(delivered[0].product.id, "catch_bundle");
  EXPECT_EQ(delivered[0].date, bundle.date);
  EXPECT_EQ(delivered[0].transactionId, bundle.transactionId);
  Get().store.ConfirmPendingPurchase(delivered[0]);

  Start();
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(StoreTest, ReceiptDatesMoveOnWhenTheClockStandsStillOrIsSetBack) {
  Receipts receipts(file);
  const DateTime first = receipts.Add("gold_small", clock.UtcNow())->date;
  // The clock hasn't moved between the two calls, so the later date has to come from the receipts
  // themselves.
  const DateTime second = receipts.Add("gold_small", clock.UtcNow())->date;
  EXPECT_GT(second, first);
  receipts.Remove(first);
  receipts.Remove(second);
  // No receipt is left and the given time is an hour back, yet the new date passes the second: the
  // last date outlives its receipt in the file.
  EXPECT_GT(Receipts(file).Add("gold_small", first - std::chrono::hours(1))->date, second);
}

TEST_F(StoreTest, APurchaseThatFailsDeliversNothingNowOrLater) {
  EXPECT_TRUE(Get().store.Buy("moon").Failed());
  const Task<Purchase> cancelled = Get().store.Buy("gold_small");
  EXPECT_TRUE(Get().store.Buy("gold_large").Failed());
  Tap("Cancel Button");
  EXPECT_EQ(cancelled.Error().message, "UserCancelled");

  // A folder with this name stands in the way of saving the receipt, so the purchase has to fail
  // instead of being delivered without a record.
  fs::create_directory(file.string() + ".tmp");
  EXPECT_TRUE(Buy("gold_small").Failed());
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_THAT(failures, ElementsAre(PurchaseFailure::ProductUnavailable, PurchaseFailure::PurchaseInProgress,
                                    PurchaseFailure::UserCancelled, PurchaseFailure::PurchasingUnavailable));
  Get().store.Init();
  Step();
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsKeptAndTheStoreStillSells) {
  WriteFileDurably(file, R"({"lastDate": 6, "pend)");
  Start();
  EXPECT_TRUE(Buy("gold_small").Succeeded());
  EXPECT_EQ(ReadFile(file.string() + ".damaged1"), R"({"lastDate": 6, "pend)");
}

TEST_F(StoreTest, EveryProductPaysDifferentBalancesAndHasItsSheet) {
  std::set<std::string> ids;
  for (const Product& product : Catalogue()) {
    std::set<std::string> balances;
    // A set drops repeats: two payouts into one balance would leave 1 against a size of 2. The ids
    // below are counted the same way.
    for (const Payout& payout : product.payouts) balances.insert(payout.subtype);
    EXPECT_EQ(balances.size(), product.payouts.size()) << product.id;
    EXPECT_TRUE(Buy(product.id.c_str()).Succeeded());
    ids.insert(product.id);
  }
  EXPECT_EQ(ids.size(), 38U);
}

}  // namespace
}  // namespace yumblet::platform

/*
 * Follows real-money purchases from the store's receipt to the credited balance, and checks the
 * offers that lead to them. A purchase is first recorded in the cloud, then thanked for, and
 * credited when the thanks are closed; its receipt stays pending on the device until it is dealt
 * with. The tests break this path with faults, kills and repeated deliveries and expect one
 * payment per receipt at the end. The offer tests ask for a promotion and read from the log which
 * product was chosen.
 */
#include "base/files.h"
#include "economy_test.h"
#include "game/economy/store/iap_manager.h"
#include "game/economy/store/tuning_manager.h"
#include "platform/local/receipts.h"

namespace yumblet {
namespace {

// Opens the device's receipt file anew on each call, so a test sees what is on disk at that moment
// and can add receipts between two sessions.
platform::Receipts ReceiptsOf(const std::filesystem::path& device) {
  return platform::Receipts(device / "purchases.json");
}

// The purchase records of this user, read straight from the cloud. The value is null until the
// first one is written.
Json Records(GameDriver& game) { return game.ReadCloud("purchases/" + game.UserId()); }

// Closes every "Thank you!" that comes, and tells how many did.
int AcceptThanks(GameDriver& game) {
  int thanks = 0;
  for (; game.WaitUntilAtRest() && game.IsTextShowing("Thank you!"); ++thanks) {
    game.Tap("OK Button");
    // Gives the window time to close, so that the same thanks are not counted twice.
    game.Run(1);
  }
  return thanks;
}

bool BuyGems(GameDriver& game) { return game.Boot() && OpenShop(game) && BuyFromStore(game, "diamonds_small"); }

// Holds for one small gem pack however it got here: 100 + 50 gems, one record and no receipt left
// over. The number of thanks is not checked, because a game killed after the credit may have none
// left to show.
void ExpectGemsPaidOnce(GameDriver& game) {
  AcceptThanks(game);
  EXPECT_EQ(Player().diamonds, 150);
  EXPECT_EQ(Player().totalPurchases, 12000);
  EXPECT_EQ(Records(game).size(), 1U);
  EXPECT_TRUE(ReceiptsOf(game.DeviceFolder()).Pending().empty());
  game.ExpectMemoryEqualsCloud();
}

TEST(Store, APurchaseIsRecordedThenCreditedWhenTheThanksClose) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(BuyGems(game) && AwaitWindow(game, "WInfo"));
  EXPECT_TRUE(game.IsTextShowing("You've purchased Handful of Gems!"));
  EXPECT_EQ(Player().diamonds, 100);
  EXPECT_EQ(Records(game).begin()->at("id"), "diamonds_small");

  // Another save of the same balance comes in between.
  const PendingChange cost = Cost(ItemsSubType::Diamond, 10), refund = Gain(ItemsSubType::Diamond, 10);
  // The cost and the refund cancel out, so this save carries an unchanged balance while the 50
  // gems wait for the thanks. They must be neither lost nor doubled by it.
  Save(game, {.autoSaveLocal = true});
  cost.Settle();
  refund.Settle();
  ExpectGemsPaidOnce(game);
}

using Moment = bool (*)(GameDriver&);

// One thing that goes wrong with a request about purchases. The name becomes part of the test's
// name. StoreKill calls hasCome and needs it set; StoreMishap leaves it null and does not use it.
struct Mishap {
  void Arrange(GameDriver& game) const { game.faults.Add({.fault = fault, .when = Calls(request, "purchases")}); }

  const char* name;
  Fault fault;
  RequestKind request;
  // When the game is killed.
  Moment hasCome = nullptr;
};

std::string NameOfMishap(const testing::TestParamInfo<Mishap>& info) { return info.param.name; }

class StoreMishap : public testing::TestWithParam<Mishap> {};

INSTANTIATE_TEST_SUITE_P(At, StoreMishap,
                         testing::Values(Mishap{"FailedRead", Fault::Fail, RequestKind::Get},
                                         Mishap{"CancelledRead", Fault::Cancel, RequestKind::Get},
                                         Mishap{"FailedSave", Fault::Fail, RequestKind::Update},
                                         Mishap{"LostAnswer", Fault::LoseAnswer, RequestKind::Update}),
                         NameOfMishap);

TEST_P(StoreMishap, IsPaidOnceAfterRetry) {
  GameDriver game({.player = Customer()});
  // The fault is set before BuyGems, which boots and buys in one go. With a lost answer the record
  // is already in the cloud when the player retries, and there must still be just one.
  GetParam().Arrange(game);
  ASSERT_TRUE(BuyGems(game) && Retry(game));
  ExpectGemsPaidOnce(game);
}

bool IsHeld(GameDriver& game) { return game.faults.HeldCount() > 0; }
// Asks the cloud and not the game, so it turns true even when the game has not heard that its save
// went through.
bool IsRecorded(GameDriver& game) { return !Records(game).is_null(); }
bool IsThanking(GameDriver& game) { return game.CanTap("OK Button"); }
// Unlike the other moments, this one acts: it closes the thanks, without which the credit would
// not come.
bool IsCredited(GameDriver& game) {
  AcceptThanks(game);
  return Player().diamonds > Customer().diamonds;
}

class StoreKill : public testing::TestWithParam<Mishap> {};

// The moments follow the course of a purchase: the records are read, the new one is saved, the
// save is confirmed, the player is thanked and then credited.
INSTANTIATE_TEST_SUITE_P(At, StoreKill,
                         testing::Values(Mishap{"TheRead", Fault::Hang, RequestKind::Get, IsHeld},
                                         Mishap{"TheSave", Fault::Hang, RequestKind::Update, IsHeld},
                                         Mishap{"TheConfirmation", Fault::LoseAnswer, RequestKind::Update, IsRecorded},
                                         Mishap{"TheThanks", Fault::Late, RequestKind::Update, IsThanking},
                                         Mishap{"TheCredit", Fault::Late, RequestKind::Update, IsCredited}),
                         NameOfMishap);

TEST_P(StoreKill, IsPaidOnceAfterARestart) {
  Playthrough story;
  story.Play({.player = Customer()}, [&](GameDriver& game) {
    GetParam().Arrange(game);
    ASSERT_TRUE(BuyGems(game) && game.RunUntil([&] { return GetParam().hasCome(game); }));
    story.Kill(game);
  });
  // Plays on with the device and cloud that the killed game left. Nothing is bought here, so the
  // payment can come only from what was kept.
  story.Play([](GameDriver& game) {
    ASSERT_TRUE(game.Boot());
    ExpectGemsPaidOnce(game);
  });
}

TEST(Store, ThreePurchasesPendingAtStartArePaidOnceEachThoughDeliveredTwice) {
  Playthrough story;
  // The first session only creates the player. The receipts are then added while no game is
  // running.
  story.Play({.player = Customer()}, [](GameDriver& game) { ASSERT_TRUE(game.Boot()); });
  platform::Receipts receipts = ReceiptsOf(story.DeviceFolder());
  for (const char* product : {"diamonds_small", "diamonds_small", "starter_pack_s"}) receipts.Add(product, story.Now());

  story.Play([](GameDriver& game) {
    game.Run(0.05F);
    // Starting the store again during the boot delivers the same pending receipts a second time.
    Core::Instance().services.store.Init();
    ASSERT_TRUE(game.Boot());
    // The two equal packs are separate purchases and get their own thanks; the repeated delivery
    // gets none. The gems are 100 + 50 + 50 from the packs and 50 from the starter pack, and the
    // total is 3 x 12000.
    EXPECT_EQ(AcceptThanks(game), 3);
    EXPECT_EQ(Player().diamonds, 250);
    EXPECT_EQ(Player().gold, 1450);
    EXPECT_EQ(Player().totalPurchases, 36000);
    EXPECT_TRUE(ReceiptsOf(game.DeviceFolder()).Pending().empty());
    game.ExpectMemoryEqualsCloud();
  });
}

// The product of the offer that the service has answered last.
std::string Offered(GameDriver& game, IAPPromoCategory category) {
  Core::Instance().tuningManager->ShowIAPPromo(category);
  game.Run(0.5F);
  const std::string log = game.log.Text();
  // The log keeps earlier answers too, so the search runs from its end; the product is the rest of
  // that line.
  const size_t start = log.rfind("Answer got: ") + std::strlen("Answer got: ");
  return log.substr(start, log.find('\n', start) - start);
}

TEST(Offers, BlockTheGameUntilClosedOrBoughtAndStartersEndWithTheFirstPurchase) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  const std::string starter = Offered(game, IAPPromoCategory::CatchBundle);
  EXPECT_THAT(starter, testing::StartsWith("starter_catch_bundle"));
  EXPECT_EQ(Core::Instance().blockInput.Count(), 1);

  game.Tap(fmt::format("Buy {} Button", starter));
  // Cancelling the payment must leave the offer open, or the purchase below would have no button
  // to press.
  game.Tap("Purchase Sheet/Cancel Button");
  game.Run(1);
  ASSERT_TRUE(BuyFromStore(game, starter));
  EXPECT_EQ(AcceptThanks(game), 1);
  EXPECT_FALSE(game.IsShowing("Close Offer Button"));
  EXPECT_GT(Player().catchTokens, 12);
  game.ExpectMemoryEqualsCloud();
  EXPECT_THAT(ReadFile(game.ProfileFolder() / "tuning.jsonl").value(),
              testing::AllOf(HasSubstr("\"used\""), HasSubstr("\"purchase\"")));

  // After the first purchase the same customer is offered a plain bundle, without the starter
  // prefix.
  EXPECT_THAT(Offered(game, IAPPromoCategory::HelpBundle), testing::StartsWith("help_bundle"));
  game.Tap("Close Offer Button");
  EXPECT_THAT(Offered(game, IAPPromoCategory::LevelUpOffer), testing::StartsWith("special_offer"));
  game.Tap("Close Offer Button");

  // An unknown product opens no window and must not run the callback. The game has to come to rest
  // afterwards, with one logged error as the only trace.
  Core::Instance().iapManager->ShowIAPPromo("no_such_product", [] { ADD_FAILURE(); });
  EXPECT_TRUE(game.WaitUntilAtRest());
  EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("load from local bundle failed!"));
}

TEST(Offers, EveryListedProductHasAWindow) {
  GameDriver game({.player = Customer()});
  ASSERT_TRUE(game.Boot());
  for (const std::string_view productId : IAPManager::ProductIds()) {
    Core::Instance().iapManager->ShowIAPPromo(std::string(productId));
    // The window needs a moment before its button can be tapped. Each one is closed before the
    // next is opened.
    game.Run(0.35F);
    EXPECT_TRUE(game.CanTap(fmt::format("Buy {} Button", productId))) << productId;
    game.Tap("Close Offer Button");
  }
}

}  // namespace
}  // namespace yumblet

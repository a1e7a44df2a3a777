/*
 * Checks which offer or hint greets the player on entering a garden, when several are due at once
 * but one at most may appear. A table of cases names the conditions that hold and what should then
 * be seen; EnterWith turns the conditions into starting data, enters and waits for the offer.
 * Further tests follow single offers through: what accepting gives, and how refusals and shown
 * hints are remembered.
 */
#include "engine/scene/scenes.h"
#include "game/garden/ravine/explosive.h"
#include "game/tutorial/tutorial_manager.h"
#include "garden_fixture.h"

namespace yumblet {
namespace {

using Scene = GardenSceneController;

// What holds when the garden is entered.
enum Condition {
  // One bit for each condition, so that a case can join several with | and EnterWith can test them
  // one by one.
  kRatingDue = 1 << 0,
  kBeginner = 1 << 1,
  kNoBattery = 1 << 2,
  kEmptied = 1 << 3,
  kNoVideosLeft = 1 << 4,
  kLonely = 1 << 5,
  kRefusedTwice = 1 << 6,
  kNoFireflies = 1 << 7,
  kUnclaimedCatch = 1 << 8,
  kUpgradeReady = 1 << 9,
  kOnVisit = 1 << 10,
};

struct Offer {
  const char* name;
  int conditions;
  // A node or a piece of text, or nothing when no offer is due.
  const char* shows;
  // Consecutive failures before entering; above zero, the last attempt also counts as just failed.
  int failures = 0;
  MonsterRarity lost = MonsterRarity::Common;
};

class OffersTest : public GardenTest {
 protected:
  bool EnterWith(const Offer& offer) {
    const auto holds = [&](Condition condition) { return (offer.conditions & condition) != 0; };
    // Conditions that belong to the starting data come first, because Enter copies `before` and
    // `device`.
    if (holds(kBeginner)) before.playerLevel = 4;
    // Attempts on a visit use help tokens and those at home catch tokens, so the battery to empty
    // depends on where the case ends up.
    if (holds(kNoBattery)) (holds(kOnVisit) ? before.helpTokens : before.catchTokens) = 0;
    if (holds(kEmptied)) MarkCaught(3);
    // One number holds both day and count: the ticks of the day's date plus the videos seen that
    // day. Today plus 3 means that the limit of three is used up.
    if (holds(kNoVideosLeft)) before.spawnMonsterLimit = EngineDriverOptions().start.Date().ticks + 3;
    if (holds(kLonely)) before.neighbours.clear(), before.neighborsCount = 0;
    if (holds(kRefusedTwice)) device.skipAddNeighborCount = 2;
    if (holds(kNoFireflies)) device.hideFirefliesCount = 1;
    if (holds(kUpgradeReady)) before.shards.assign(5, 10), device.upgradesTooltipShown = false;
    if (!Enter()) return false;

    // From here on the live data and static fields are changed, as the game is now running. For a
    // visit this has to happen before the other garden loads.
    if (holds(kRatingDue)) local.triggerReviewStep = 2;
    if (holds(kUnclaimedCatch)) local.gardenLogs.push_back({kNeighbour, false, 0, "bygone slot", 1});
    Scene::hasJustFailed = offer.failures > 0;
    Scene::sessionConsecutiveFailCount = offer.failures;
    Scene::lastFailGrabbedMonsterRarity = static_cast<int>(offer.lost);
    if (holds(kOnVisit) && !Visit(kNeighbour)) return false;
    // Gives the offer time to appear before anything is counted.
    game->Run(2);
    return true;
  }

  // Adds up truth values, one for each way an offer can show. A result of 1 proves that nothing
  // else appeared beside it.
  int OffersShown() {
    return IsAnyWindowOpen() + game->IsShowing("Close Offer Button") + game->IsShowing("gameplay_flow") +
           game->IsTextShowing("Upgrade Ready");
  }
};

class OfferRulesTest : public OffersTest, public testing::WithParamInterface<Offer> {};

TEST_P(OfferRulesTest, OnlyTheFirstThatHoldsIsShown) {
  const Offer& offer = GetParam();
  ASSERT_TRUE(EnterWith(offer));
  // The mark of a fresh failure has to be used up on entering, or the same failure would count
  // again.
  EXPECT_FALSE(Scene::hasJustFailed);
  EXPECT_EQ(OffersShown(), offer.shows ? 1 : 0);
  if (offer.shows) EXPECT_TRUE(game->IsShowing(offer.shows) || game->IsTextShowing(offer.shows));
}

// Most cases also meet later rules, which must give way.
constexpr int kHints = kUnclaimedCatch | kUpgradeReady;
// Ordered by precedence: a case tends to drop the condition of the one above it and keep later
// ones. The rating wins even over six failures. With no earlier rule met, 6 and 12 failures bring
// a bundle, chosen by the rarity lost and by whether it is a visit; 9 bring the fireflies video,
// and 4 leave room for the hint.
const Offer kOffers[] = {
    {"Rating", kRatingDue | kBeginner | kNoBattery | kEmptied | kHints, "WReview", 6},
    {"HowToPlay", kBeginner | kNoBattery | kEmptied | kLonely | kHints, "gameplay_flow"},
    {"SpawnVideo", kEmptied | kLonely | kNoBattery | kHints, "Today's limit: 3"},
    {"InviteFriends", kLonely | kNoBattery | kHints, "Simply start by inviting your friends!"},
    {"VisitNeighbours", kLonely | kEmptied | kNoVideosLeft | kHints, "discover more monsters"},
    {"CatchBundle", kLonely | kRefusedTwice | kNoBattery | kHints, "Recharge and keep on catching!", 3},
    {"HelpBundle", kOnVisit | kNoBattery | kHints, "Your neighbors are counting on you!"},
    {"SixFailures", kHints, "iap_catch_bundle_l", 6},
    {"SixFailuresWithARare", 0, "iap_ultra_catch_bundle_s", 12, MonsterRarity::Rare},
    {"SixFailuresOnAVisit", kOnVisit, "iap_help_bundle_m", 6},
    {"SixFailuresWithALegend", kOnVisit, "iap_ultimate_catch_bundle_s", 6, MonsterRarity::Legendary},
    {"FirefliesVideo", kHints, "Remove Fireflies", 9},
    {"GardenLog", kNoFireflies | kHints, "WGardenLog", 3},
    {"UpgradeHint", kUpgradeReady, "Upgrade Ready", 4},
    {"NothingOnAVisit", kOnVisit | kHints, nullptr, 3},
    {"Nothing", kEmptied | kNoVideosLeft | kNoBattery, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Garden, OfferRulesTest, testing::ValuesIn(kOffers), kCaseName);

TEST_F(OffersTest, AVideoRefillsOneSlotAndCountsForToday) {
  // Three videos, but yesterday: the old day makes the count void, so the offer is due, and one
  // video leaves today's date plus 1.
  before.spawnMonsterLimit = (EngineDriverOptions().start.Date() - std::chrono::days(1)).ticks + 3;
  ASSERT_TRUE(EnterWith({.conditions = kEmptied}) && game->Tap("Yes Btn"));
  ASSERT_TRUE(game->RunUntil([] { return MonstersPlaced() == 1; }, 60) && AwaitGarden(*game));
  EXPECT_EQ(player.spawnMonsterLimit, EngineDriverOptions().start.Date().ticks + 1);
  EXPECT_EQ(game->TextOf("Monsters Left"), "1/3");
  ExpectAllSaved();
  // The refilled slot has to make the garden playable again.
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  EXPECT_EQ(Garden().gameState, GardenGameState::Starting);
}

TEST_F(OffersTest, AVideoRemovesTheFireflies) {
  ASSERT_TRUE(EnterWith({.failures = 3}) && game->Tap("Yes Btn"));
  ASSERT_TRUE(game->RunUntil([&] { return game->IsTextShowing("Fireflies Removed"); }, 60));
  // Leaves the fireflies time to go before the scene is searched for them.
  game->Run(12);
  EXPECT_THAT(Scenes::FindAllOfType<Explosive>(), testing::IsEmpty());
  // Read from the disk, since the count has to outlast the session.
  EXPECT_EQ(LocalSaveManager::LoadFromDisk()->hideFirefliesCount, 3);
}

TEST_F(OffersTest, RefusalsAndHintsAreRemembered) {
  // The offer to visit neighbours comes before the upgrade hint, which waits behind it.
  ASSERT_TRUE(EnterWith({.conditions = kLonely | kEmptied | kNoVideosLeft | kUpgradeReady}));
  const auto reenter = [&] {
    // The scene is loaded again after each answer, because offers are chosen on entering.
    game->Run(1);
    EXPECT_TRUE(game->GoTo(SceneID::GardenScene));
    game->Run(2);
  };
  // After two refusals the third entry skips the offer, and the hint gets its turn.
  for (int refusal = 0; refusal < 2; ++refusal) {
    ASSERT_TRUE(game->Tap("No Btn"));
    reenter();
  }
  EXPECT_TRUE(game->IsTextShowing("Upgrade Ready"));
  // A tap on the garden dismisses the hint, and entering once more must not bring it back.
  game->TapAt({360, 700});
  EXPECT_EQ(OffersShown(), 0);
  reenter();
  EXPECT_EQ(OffersShown(), 0);
}

TEST_F(OffersTest, TheHowToPlayPictureLeadsToThePrizeMachine) {
  ASSERT_TRUE(EnterWith({.conditions = kBeginner | kNoBattery}));
  // Tapping the picture away brings the pointing hand, which needs half a second to appear.
  game->TapAt({360, 700});
  game->Run(0.5F);
  const Ref<Node> hand = Core::Instance().tutorialManager->hand;
  ASSERT_TRUE(hand && hand->IsActiveInHierarchy());
  // The tap goes where the hand points, so the test also proves that it points at the right
  // button.
  game->TapAt(hand->WorldPosition());
  EXPECT_TRUE(game->WaitForScene(SceneID::PrizeMachineScene));
}

}  // namespace
}  // namespace yumblet

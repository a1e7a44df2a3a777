/*
 * Drives the monster collection and its details window as a player would, by taps and swipes, and
 * compares the cards with the saved data. Changes to the line-up are made in memory while the
 * window is open and reach the living monsters and the cloud once it closes, so the tests look at
 * both sides of that moment. The details tests walk through the cards in collection order and
 * follow upgrades through a refusal, a failed save and a restart.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "game/home/collection/line_up.h"
#include "game/monsters/monster_display.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "home_fixture.h"
#include "support/engine/sight.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

using testing::ElementsAre;

const std::vector<int>& Slots() { return SaveManager::playerData.monstersInHome; }

// The window must have been opened before this is called, since the result of the search is
// dereferenced unchecked.
MonsterDisplay& CardOf(int monster) {
  return *Scenes::Find(fmt::format("Monster Slot {}", monster))->GetInChildren<MonsterDisplay>();
}

ScrollView& List() { return *Scenes::Find("WMonsters")->GetInChildren<ScrollView>(); }

// With every monster caught at level 2, each card offers both floating buttons and can be lifted
// into a slot.
PlayerData Collector() {
  PlayerData player = VeteranPlayer();
  std::ranges::fill(player.monsters, MonsterPlayerData{.lvl = 2, .exp = 1});
  return player;
}

TEST(Collection, ShowsEveryCardWithItsProgressInOrder) {
  PlayerData player = PlayerWithHome({-1, 5, 2, -1, -1});
  // PlayerWithHome has put monsters 0 to 5 within reach of the count by giving them level 1.
  // Clearing monster 1 leaves 0, 2, 3, 4 and 5 as caught, hence 5/25 below.
  player.monsters[1] = {};
  player.monsters[2] = {.lvl = 2, .exp = 3};
  player.monsters[5] = {.lvl = 20, .exp = 99};
  GameDriver game({.player = player, .local = LocalData{.newMonsterNotifs = {MonsterID::Mon3}}});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));

  using enum MonsterID;
  const std::vector<MonsterID> order = LineUp::CollectionOrder();
  // Monsters at home come first in slot order, here 5 and 2, then the other caught ones by number,
  // then those not caught.
  EXPECT_THAT(std::span(order).first(7), ElementsAre(Mon5, Mon2, Mon0, Mon3, Mon4, Mon1, Mon6));
  // Slot names count from one, so index 1 of the line-up is Slot 2.
  EXPECT_TRUE(game.IsShowing("Slot 2/Monster Slot 5"));
  // 25 cards less the two that lie in home slots.
  EXPECT_EQ(Scenes::Find("Collection Panel")->Children().size(), 23);
  EXPECT_EQ(game.TextOf("Caught Info"), "5/25");

  EXPECT_EQ(CardOf(0).levelUpInfoText->text, "1/2");
  EXPECT_EQ(CardOf(1).levelText->text, "Not Caught");
  EXPECT_TRUE(CardOf(1).img->isGrey);
  EXPECT_EQ(CardOf(2).upgradeIconImg->sprite->name, "upgrade_icon_green");
  EXPECT_EQ(CardOf(5).levelUpInfoText->text, "MAXED");
  EXPECT_TRUE(game.IsShowing("Monster Slot 3/New"));
  // The second button says Upgrade when the monster has enough catches for it, and Info when it is
  // at its last level.
  for (const auto& [card, label] : {std::pair{"Monster Slot 2", "Upgrade"}, {"Monster Slot 5", "Info"}}) {
    game.Tap(card);
    EXPECT_EQ(game.TextOf("Floating Button 2"), label);
  }

  ASSERT_TRUE(CloseCollection(game));
  // Read from disk, because the mark of a new monster must be gone after a restart too.
  EXPECT_TRUE(LocalSaveManager::LoadFromDisk()->newMonsterNotifs.empty());
}

TEST(Collection, APortraitFillsItsBarByTheLastCatchOrShowsTheRefund) {
  PlayerData player = VeteranPlayer();
  player.monsters[0] = {.lvl = 4, .exp = 3};
  GameDriver game({.player = player});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  MonsterDisplay& portrait = CardOf(0);

  // The bar starts from the state before the last catch, 2 of 5 or 0.4, and moves to 3 of 5 or 0.6
  // after a pause. The two checks at 0.45 and 1.2 seconds fall on either side of that change.
  portrait.SetID(MonsterID::Mon0, true);
  game.Run(0.45F);
  EXPECT_EQ(portrait.levelUpInfoText->text, "2/5");
  EXPECT_FLOAT_EQ(portrait.levelUpBarImg->fillAmount, 0.4F);
  game.Run(0.75F);
  EXPECT_EQ(portrait.levelUpInfoText->text, "3/5");
  EXPECT_FLOAT_EQ(portrait.levelUpBarImg->fillAmount, 0.6F);

  // With the refund flag there is no new catch to count, so the bar stands at 3/5 at once and the
  // gold is shown instead.
  portrait.SetID(MonsterID::Mon0, true, true);
  EXPECT_EQ(portrait.levelUpInfoText->text, "3/5");
  EXPECT_TRUE(game.IsTextShowing("+10 Gold"));
}

TEST(Collection, PuttingReplacingAndRemovingReachTheHomeAndTheCloudOnClosing) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  // The second number is a slot counted from one. Starting from 0, 1, 2 and two free slots,
  // monster 3 goes to index 4, monster 4 replaces monster 1 at index 1, and the removal of monster
  // 0 empties index 0.
  ASSERT_TRUE(PutMonster(game, 3, 5) && PutMonster(game, 4, 2));
  ASSERT_TRUE(game.Tap("Monster Slot 0") && game.Tap("Floating Button"));
  EXPECT_THAT(Slots(), ElementsAre(-1, 4, 2, -1, 3));
  EXPECT_TRUE(game.IsShowing("Collection Panel/Monster Slot 1"));
  // The scene still has the old line-up, as nothing is applied while the window is open.
  EXPECT_THAT(LivingLineUp(), ElementsAre(0, 1, 2, -1, -1));

  // Holding the update makes the time between closing and saving last long enough to see the
  // spinner.
  game.faults.Add({.fault = cloud::Fault::Hang, .when = cloud::Calls(cloud::RequestKind::Update, "monstersInHome")});
  ASSERT_TRUE(game.Tap("WMonsters/Close Button") && AwaitNoWindow(game));
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);
  game.faults.Release();
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(LivingLineUp(), Slots());
  EXPECT_EQ(SaveManager::LoadGame()->monstersInHome, Slots());
  game.ExpectMemoryEqualsCloud();

  // Putting monster 0 into slot 1 and taking it out again ends with the line-up already saved. The
  // version must stay the same, which shows that closing wrote nothing.
  const int64_t version = SaveManager::playerData.dataVersion;
  ASSERT_TRUE(OpenCollection(game) && PutMonster(game, 0, 1));
  ASSERT_TRUE(game.Tap("Monster Slot 0") && game.Tap("Floating Button") && CloseCollection(game));
  EXPECT_EQ(SaveManager::playerData.dataVersion, version);
}

TEST(Collection, ALiftedCardTakesOneSlotOrGoesBackToItsPlace) {
  GameDriver game({.player = Collector()});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  ASSERT_TRUE(game.ScrollTo("Monster Slot 24") && game.Tap("Monster Slot 24"));
  const float scrolled = List().VerticalPosition();

  ASSERT_TRUE(game.Tap("Floating Button"));
  // This tap follows the lift without a pause and must be ignored. The prompt to select a slot is
  // therefore still there after the animation.
  game.TapAt(Scenes::Find("Slot 4")->WorldPosition());
  game.Run(0.6F);
  EXPECT_TRUE(game.IsShowing("Select Slot Info"));
  // A tap away from the slots puts the card back, and the list returns to where it was scrolled.
  game.TapAt({120, 300});
  game.Run(0.7F);
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, -1, -1));
  EXPECT_NEAR(List().VerticalPosition(), scrolled, 1e-3);

  ASSERT_TRUE(game.Tap("Monster Slot 24") && game.Tap("Floating Button"));
  game.Run(0.6F);
  game.TapAt(Scenes::Find("Slot 4")->WorldPosition());
  // A second tap right after the first must not place the card twice, so slot 5 stays free.
  game.TapAt(Scenes::Find("Slot 5")->WorldPosition());
  game.Run(0.6F);
  EXPECT_THAT(Slots(), ElementsAre(0, 1, 2, 24, -1));
  EXPECT_EQ(List().VerticalPosition(), 1);

  // Closing while taps are off must not leave them off.
  ASSERT_TRUE(game.Tap("Monster Slot 3") && game.Tap("Floating Button") && CloseCollection(game));
  // Opening again and reaching a button proves that the close above gave the taps back.
  ASSERT_TRUE(OpenCollection(game) && game.Tap("Monster Slot 3"));
  EXPECT_TRUE(game.CanTap("Floating Button"));
}

TEST(Collection, TheButtonsOfEveryCardComeIntoReachAndLeaveWhenThePlayerScrolls) {
  GameDriver game({.player = Collector()});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  // Going from the last card to the first brings the list through its whole length, with the
  // buttons needed at both ends.
  for (int monster = 24; monster >= 0; --monster) {
    const std::string card = fmt::format("Monster Slot {}", monster);
    ASSERT_TRUE(game.ScrollTo(card) && game.Tap(card));
    game.Run(0.1F);
    EXPECT_TRUE(game.CanTap("Floating Button") && game.CanTap("Floating Button 2")) << card;
    // The swipe changes direction at card 12, so that the list has room to move whichever end the
    // card is near.
    game.Swipe({50, 600}, {50, monster < 12 ? 700 : 500}, 1);
    game.Run(1);
    if (monster == 0) EXPECT_FALSE(game.IsShowing("Floating Select"));
    game.TapAt({360, 1130});
  }
}

TEST(Collection, ACardTappedWhileTheWindowClosesOpensNothing) {
  GameDriver game({.player = VeteranPlayer()});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game));
  // The card is scrolled into reach before the close, because the tap that follows needs a
  // position on the screen.
  ASSERT_TRUE(game.ScrollTo("Monster Slot 10") && game.Tap("WMonsters/Close Button"));
  // The card of a monster not yet caught would open its details, over a window that is about to go.
  game.TapAt(*Reach::Of(*Scenes::Find("Monster Slot 10")).position);
  ASSERT_TRUE(AwaitNoWindow(game));
  EXPECT_FALSE(Scenes::Find("WMonstersInfo"));
}

TEST(Details, WalkTheCollectionAndExplainWhatIsLocked) {
  // Monster 1 is the only one at home and so the first in collection order, which is why there is
  // no button to a previous one.
  GameDriver game({.player = PlayerWithHome({1, -1, -1, -1, -1})});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game) && OpenDetails(game, 1));
  EXPECT_EQ(game.TextOf("WMonstersInfo/Title"), "Cactoos");
  EXPECT_EQ(game.TextOf("Strength"), "Strength:\n1 - 5.5");
  EXPECT_FALSE(game.IsShowing("Prev Button") || game.IsShowing("Upgrade Button") || game.IsShowing("Item 1/Locked"));
  game.Tap("Item 2");
  game.Run(0.5F);
  EXPECT_TRUE(game.IsTextShowing("Upgrade monster to level 2 to unlock!"));

  game.Tap("Next Button");
  EXPECT_EQ(game.TextOf("WMonstersInfo/Title"), "Skull Mask");
  // One tap above and 23 here make 24 moves, from the first of 25 monsters to the last.
  for (int step = 2; step < 25; ++step) ASSERT_TRUE(game.Tap("Next Button"));
  EXPECT_FALSE(game.IsShowing("Next Button") || game.IsShowing("Item 1/Amount"));
  EXPECT_TRUE(game.IsShowing("Item 1/Locked"));
}

TEST(Details, AnUpgradeNeedsTheGoldAndASaveThatSucceeds) {
  PlayerData player = VeteranPlayer();
  // Both monsters have the catches for an upgrade. The 100 gold falls short of the 650 for monster
  // 4, while monster 0 gets as far as the save.
  player.monsters[0].exp = player.monsters[4].exp = 3;
  player.gold = 100;
  GameDriver game({.player = player});
  ASSERT_TRUE(Arrive(game) && OpenCollection(game) && OpenDetails(game, 4));
  EXPECT_EQ(game.TextOf("Price"), "650");
  ASSERT_TRUE(game.Tap("Upgrade Button") && AwaitWindow(game, "WConfirmation"));
  EXPECT_TRUE(game.IsTextShowing("Insufficient balance"));
  ASSERT_TRUE(game.Tap("No Btn") && game.Tap("Close Button WMonstersInfo") && OpenDetails(game, 0));

  // Failing the update of the gold must undo the whole upgrade, both the price and the level.
  game.faults.Add({.when = cloud::Calls(cloud::RequestKind::Update, "gold"), .callNumber = 1});
  ASSERT_TRUE(game.Tap("Upgrade Button") && game.Tap("Upgrade Btn Confirmation") && game.Tap("Popup Button"));
  game.Run(1);
  // The popup about the failure leads to a fresh start, so the game has to arrive again before
  // anything is compared.
  ASSERT_TRUE(Arrive(game));
  EXPECT_EQ(SaveManager::playerData.gold, 100);
  EXPECT_EQ(SaveManager::playerData.monsters[0], player.monsters[0]);
  game.ExpectMemoryEqualsCloud();
}

TEST(Details, UpgradingToTheCapSurvivesARestart) {
  PlayerData player = VeteranPlayer();
  player.playerLevel = 9;
  // The three upgrades from level 12 to 15 use up 22, 25 and 30 catches, and the extra one has to
  // be left over.
  player.monsters[4] = {.lvl = 12, .exp = 22 + 25 + 30 + 1};
  player.gold = 20000;
  // Run before the kill and again after the restart. It measures from the untouched `player`, so
  // the gold is 20000 - 16500 = 3500 and the experience 57 more than at the start in both
  // launches.
  const auto expectUpgraded = [&player](GameDriver& game) {
    EXPECT_EQ(SaveManager::playerData.monsters[4], (MonsterPlayerData{.lvl = 15, .exp = 1}));
    EXPECT_EQ(SaveManager::playerData.gold, 20000 - 4000 - 5000 - 7500);
    EXPECT_EQ(SaveManager::playerData.totalExp, player.totalExp + 18 + 19 + 20);
    game.ExpectMemoryEqualsCloud();
  };
  Playthrough story;
  story.Play({.player = player}, [&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game) && OpenCollection(game) && OpenDetails(game, 4));
    for (int level = 13; level <= 15; ++level) ASSERT_TRUE(UpgradeShownMonster(game));
    EXPECT_FALSE(game.IsShowing("Upgrade Button") || game.IsShowing("Item 15/Locked"));
    EXPECT_EQ(CardOf(4).levelUpInfoText->text, "MAXED");
    expectUpgraded(game);
    story.Kill(game);
  });
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(Arrive(game));
    expectUpgraded(game);
  });
}

}  // namespace
}  // namespace yumblet

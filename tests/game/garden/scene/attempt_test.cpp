/*
 * Plays attempts in the garden by pressing its buttons and checks what they cost, what they bring,
 * what is saved and which windows follow. A test first changes the starting state in before and
 * device, then calls Enter(), and afterwards compares player with before. Play goes from Idle
 * through Starting, while the price is being saved, to Started, and ends as Succeed or Failed.
 * Holding the saves back stops that path at a chosen point, so the order matters: a hold set ahead
 * of Start() would keep play from starting.
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/core/constants.h"
#include "game/garden/claw/claw_controller.h"
#include "game/monsters/monster.h"
#include "garden_fixture.h"
#include "support/game/claw_bot.h"
#include "support/game/home_steps.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AttemptTest : public GardenTest {
 protected:
  // The master claw and calm air make sure of the catches that these tests are not about.
  AttemptTest() {
    device.lastClawUsed = 3;
    // An attempt uses up one of these whether it catches or not: the tests below find 1 left after
    // a catch and after an empty grab.
    device.hideFirefliesCount = 2;
  }

  // Returns as soon as the attempt has succeeded, which is before the catch is credited or its
  // window opens. It works both from an idle garden and after Start().
  bool Catch() { return ClawBot(*game).Attempt(0) == GardenGameState::Succeed; }
  bool Start() {
    return game->Tap("Claw Trigger Button") &&
           game->RunUntil([] { return Garden().gameState == GardenGameState::Started; });
  }
  // The monster is looked up in before, so the answer is still about the one that stood in the
  // first slot after a catch has emptied it. The record itself is the player's current one, and
  // at() throws if there is none.
  const MonsterPlayerData& Progress() const { return player.monsters.at(before.monstersInGarden[0]); }
};

TEST_F(AttemptTest, PlayStartsWhenItsPriceIsSaved) {
  ASSERT_TRUE(Enter());
  // Held before the press, so the price cannot be saved: three seconds later the garden is still
  // Starting, under one spinner, and nothing has been taken from the player.
  HoldSaves();
  ASSERT_TRUE(game->Tap("Claw Trigger Button"));
  game->Run(3);
  EXPECT_EQ(Garden().gameState, GardenGameState::Starting);
  EXPECT_EQ(Core::Instance().firebaseManager->SpinnerStack(), 1);
  EXPECT_EQ(player.catchTokens, before.catchTokens);

  ReleaseSaves();
  game->Run(0.5F);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started);
  EXPECT_NE(Scenes::Find("claw_master"), nullptr);
  EXPECT_EQ(player.catchTokens, before.catchTokens - 1);
  EXPECT_EQ(player.masterClaws, before.masterClaws - 1);
  // Help tokens pay for play in a neighbour's garden, as the visit below shows, not for play at
  // home.
  EXPECT_EQ(player.helpTokens, before.helpTokens);
  ExpectAllSaved();

  // News does not end an attempt.
  LogNeighboursCatch(1);
  game->Run(3);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started);
}

TEST_F(AttemptTest, WhatIsMissingIsNamed) {
  before.masterClaws = 0;
  ASSERT_TRUE(Enter() && game->Tap("Claw Trigger Button"));
  game->Run(1.5F);
  EXPECT_TRUE(game->IsTextShowing("Out of claws."));

  // The press above has already fallen back to the normal claw, so what this one lacks is tokens.
  player.catchTokens = player.prizeTokens = 0;
  ASSERT_TRUE(game->Tap("Claw Trigger Button") && AwaitWindow(*game, "WConfirmation"));
  EXPECT_EQ(game->TextOf("Yes Btn"), "Play");
  ASSERT_TRUE(game->Tap("No Btn"));

  // This cooldown begins at the server's present time, so it has only just started. The same press
  // now leads to a question whose yes opens the shop, and no attempt starts.
  player.cooldowns[1].startDate = Core::Instance().timeManager->serverTime;
  ASSERT_TRUE(game->Tap("Claw Trigger Button") && AwaitWindow(*game, "WConfirmation"));
  EXPECT_TRUE(game->Tap("Yes Btn") && AwaitWindow(*game, "WShop"));
  EXPECT_EQ(Garden().gameState, GardenGameState::Idle);
}

TEST_F(AttemptTest, OutOfTheChosenClawTheNextPressPlaysTheNormalOne) {
  before.masterClaws = 0;
  ASSERT_TRUE(Enter() && game->Tap("Claw Trigger Button"));
  game->Run(0.5F);
  EXPECT_TRUE(game->IsTextShowing("Out of claws."));
  EXPECT_EQ(Garden().gameState, GardenGameState::Idle);
  EXPECT_TRUE(game->IsShowing("Normal Claw Panel"));
  EXPECT_FALSE(game->IsShowing("Master Claw Panel"));
  // Read back from the disk, so the fallback to the normal claw, 0, is known to be saved and not
  // just shown.
  EXPECT_EQ(LocalSaveManager::LoadFromDisk().value().lastClawUsed, 0);
  game->Screenshot("garden_out_of_claws");

  ASSERT_TRUE(Start());
  EXPECT_NE(Scenes::Find("claw_normal"), nullptr);
  EXPECT_EQ(player.catchTokens, before.catchTokens - 1);
  // The normal claw costs a catch token alone, so the count of master claws stays at 0 instead of
  // falling to -1.
  EXPECT_EQ(player.masterClaws, 0);
}

TEST_F(AttemptTest, TheQuitQuestionHoldsAnAttemptUntilTheAnswerIsNo) {
  const auto ask = [this] {
    game->PressBack();
    return AwaitWindow(*game, "WConfirmation") && game->IsTextShowing("Are you sure you want to quit?");
  };
  const auto answerNo = [this] { return game->Tap("No Btn") && AwaitNoWindow(*game); };
  ASSERT_TRUE(Enter() && ask());
  EXPECT_EQ(Time::scale, 1) << "Nothing is played yet";
  ASSERT_TRUE(answerNo());

  ASSERT_TRUE(Start() && game->Tap("Claw Trigger Button"));
  game->Run(0.3F);
  ASSERT_TRUE(ask());
  Rigidbody& claw = *Garden().clawController->holderRB;
  const float height = claw.Position().y;
  // A claw sinking at about 1.4 units a second would cover some 28 units in this time. The exact
  // comparison of heights below holds only if the question stops it completely.
  game->Run(20);
  game->Screenshot("garden_quit_question");
  EXPECT_EQ(claw.Position().y, height);
  EXPECT_EQ(Garden().clawController->clawState, ClawState::Dropping);
  EXPECT_EQ(Garden().gameState, GardenGameState::Started);

  ASSERT_TRUE(answerNo());
  EXPECT_EQ(Time::scale, 1);
  game->Run(0.3F);
  EXPECT_LT(claw.Position().y, height);
  // The claw button is not pressed again: the resumed attempt runs out by itself and fails.
  EXPECT_TRUE(game->RunUntil([] { return Garden().gameState == GardenGameState::Failed; }));
}

TEST_F(AttemptTest, GesturesLeaveTheScreenFreeOfButtons) {
  device.clawControlSetting = 1;
  ASSERT_TRUE(Enter() && Start());
  // The trigger button is there until play begins, since Start() taps it, and must be gone once
  // the attempt is under way.
  EXPECT_FALSE(game->IsShowing("Claw Trigger Button") || game->IsShowing("Left Button"));
  EXPECT_EQ(player.catchTokens, before.catchTokens - 1);
}

TEST_F(AttemptTest, ACatchIsSavedLoggedAndShown) {
  // An empty record makes this the first catch of its kind, so its exp goes from 0 to 1 and the
  // monster is announced as new.
  before.monsters.at(before.monstersInGarden[0]) = {};
  device.triggerReviewStep = 1;
  // The last catcher's clock was ahead, so the log's listener starts beyond this catch.
  device.gardenLogLastFetched = (EngineDriverOptions().start + std::chrono::minutes(5)).ticks;
  ASSERT_TRUE(Enter());
  // Starts above zero so that the reset by the catch can be seen.
  GardenSceneController::sessionConsecutiveFailCount = 2;
  ASSERT_TRUE(Start());
  // Held only now, because Start() needs its own save to go through. From here the credit waits:
  // after seven seconds there is neither a window nor any experience.
  HoldSaves();
  ASSERT_TRUE(Catch());
  game->Run(7);
  EXPECT_FALSE(IsAnyWindowOpen());
  EXPECT_EQ(player.experience, before.experience);

  ReleaseSaves();
  ASSERT_TRUE(AwaitWindow(*game, "WMonsterCaught"));
  EXPECT_TRUE(game->IsTextShowing("You've just caught"));
  EXPECT_EQ(Progress().exp, 1);
  EXPECT_EQ(player.experience, before.experience + 1);
  EXPECT_EQ(player.totalExp, before.totalExp + 1);
  EXPECT_THAT(local.newMonsterNotifs, ElementsAre(MonsterID::Mon0));
  EXPECT_EQ(local.hideFirefliesCount, 1);
  EXPECT_EQ(GardenSceneController::sessionConsecutiveFailCount, 0);
  EXPECT_THAT(AnalyticsEvents(*game, "catch_"), ElementsAre(HasSubstr("MasterClaw")));
  ExpectAllSaved();

  ASSERT_TRUE(FinishAttempt(*game));
  EXPECT_EQ(game->TextOf("Monsters Left"), "2/3");
  EXPECT_FALSE(Garden().monstersGOs[0]);
  EXPECT_TRUE(AwaitWindow(*game, "WReview"));
}

// The tub takes the catch off to the right, past the ravine's side: it does not scrape the monster off into the
// depths on its way, and nothing else of that monster stays to be seen.
TEST_F(AttemptTest, TheContainerTakesTheCatchAway) {
  ASSERT_TRUE(Enter() && Catch());
  const Ref<Node> caught = Garden().monstersGOs[0];
  const MonsterID id = caught->Get<Monster>()->id;
  float lowest = caught->position.y;
  // Follows the catch until its window opens, keeping the lowest height it passed through, so a
  // drop on the way shows even if the monster ends up in the right place.
  ASSERT_TRUE(game->RunUntil([&] {
    lowest = std::min(lowest, caught->position.y);
    return IsAnyWindowOpen();
  }));
  const Node& container = *Scenes::Find("Finish Container");
  EXPECT_GT(lowest, container.position.y - 1);
  EXPECT_NEAR(caught->position.x, container.position.x, 1);
  EXPECT_GT(caught->position.x, Constants::SCREEN_HORIZONTAL_EDGE + 1) << "The catch is still in view";
  EXPECT_EQ(std::ranges::count(Scenes::FindAllOfType<Monster>(), id, &Monster::id), 1);
}

TEST_F(AttemptTest, LeavingAVisitBeforeTheCreditLosesNothing) {
  // A monster at this level gains nothing from a catch: its record stays as it was, and the player
  // gets 10 gold besides the experience.
  const MonsterPlayerData maxed{.lvl = 20};
  before.monsters.at(before.monstersInGarden[0]) = maxed;
  ASSERT_TRUE(Enter() && Visit(kNeighbour) && Catch());
  game->Run(4.5F);
  game->PressBack();
  ASSERT_TRUE(AwaitGarden(*game));

  EXPECT_FALSE(GardenSceneController::isVisiting || IsAnyWindowOpen());
  EXPECT_EQ(Progress(), maxed);
  EXPECT_EQ(player.gold, before.gold + 10);
  EXPECT_EQ(player.experience, before.experience + 1);
  EXPECT_EQ(player.helpTokens, before.helpTokens - 1);
  EXPECT_EQ(game->ReadCloud(fmt::format("player_public_write/{}/gardenLog", kNeighbour)).size(), 1);
  ExpectAllSaved();
}

TEST_F(AttemptTest, LeavingAVisitJustBeforeTheLineCatchesNothing) {
  ASSERT_TRUE(Enter() && Visit(kNeighbour));
  ClawBot bot(*game);
  // Presses back from within the bot's own moves, once the monster's height is above the target
  // line's.
  bot.onMove = [&] {
    if (Garden().monstersGOs[0]->position.y > Garden().targetLine->position.y) game->PressBack();
  };
  bot.Attempt(0);
  ASSERT_TRUE(AwaitGarden(*game));
  // Going back in the middle of an attempt must not leave the game's time stopped or altered for
  // the garden that loads next.
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(player.totalExp, before.totalExp);
  EXPECT_EQ(MonstersPlaced(), 3);
}

TEST_F(AttemptTest, TheAliensGardenRemembersCatchesWithoutALog) {
  // The catches are kept as bits: 0b01 before this one and 0b11 after it.
  before.alienMons = 1;
  ASSERT_TRUE(Enter());
  Core::Instance().firebaseManager->VisitGarden(std::string(GardenSceneController::kAlienId));
  ASSERT_TRUE(AwaitGarden(*game));
  EXPECT_FALSE(game->IsShowing("Log Button"));
  ASSERT_TRUE(Catch() && FinishAttempt(*game));
  EXPECT_EQ(player.alienMons, 0b11);
  EXPECT_EQ(game->TextOf("Monsters Left"), "2/3");
  ExpectAllSaved();
}

TEST_F(AttemptTest, AnEmptyGrabFailsAndReloads) {
  ASSERT_TRUE(Enter() && GrabThinAir(*game) && AwaitWindow(*game, "WInfo"));
  EXPECT_TRUE(game->IsTextShowing("Oops! Better luck next time!"));
  EXPECT_THAT(AnalyticsEvents(*game, "catch_"), ElementsAre(HasSubstr("Nothing")));
  EXPECT_EQ(local.hideFirefliesCount, 1);

  ASSERT_TRUE(FinishAttempt(*game));
  EXPECT_EQ(GardenSceneController::sessionConsecutiveFailCount, 1);
  // The reload puts back all three monsters, where a catch would have left two.
  EXPECT_EQ(MonstersPlaced(), 3);
}

}  // namespace
}  // namespace yumblet

/*
 * Walks one player through a chain of small state changes and checks after each one which
 * tutorials may start. A change writes straight to the player or to static garden and save fields.
 * The helper then refreshes the tutorial state, tries the tutorials of the data table and ends
 * what started, so one probe does not hide the next. The changes add up, so a chapter's
 * expectation holds only after those before it.
 */
#include <set>

#include "game/data/monster_level_data.h"
#include "game/data/tutorial_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/empty_scene_fixture.h"

namespace yumblet {
namespace {

using Garden = GardenSceneController;
using Ids = std::set<std::string>;

class TutorialGatesTest : public EmptySceneFixture {
 protected:
  TutorialGatesTest() : EmptySceneFixture({.player = NewPlayer()}) {}

  // The tutorials that would start now.
  Ids Due() {
    // Several rows may name the same tutorial; the set folds the repeats into one id.
    TutorialManager& tutorial = *core.tutorialManager;
    // The chapters change the fields directly, so the state is refreshed before the gates are
    // asked.
    TutorialManager::RefreshTutorialState();
    Ids due;
    for (const TutorialDataRow& row : TutorialData::Instance().Rows) {
      tutorial.CheckForTutorial(row._Tutorial);
      if (!tutorial.currentTutorialId.empty()) due.insert(tutorial.currentTutorialId);
      // A running tutorial is not replaced by a later check, so each must end before the next row
      // is tried. False ends it without completing it, which lets a later chapter find it again.
      tutorial.EndTutorial(false);
    }
    return due;
  }

  void Started(CooldownID id) { player.cooldowns.push_back({.id = id}); }
};

TEST_F(TutorialGatesTest, EachOpensAndClosesAsThePlayerGetsOn) {
  const PlayerData veteran = VeteranPlayer();
  player.monstersInGarden = veteran.monstersInGarden;
  player.monstersInGardenIds = veteran.monstersInGardenIds;
  // The reserved account is empty, and so is this player's.
  player.fbId = "";
  // Read from the table, so the price boundary below follows the data: exactly this much gold
  // opens upgrade_monster, one less closes it.
  const int upgradePrice = MonsterLevelData::Instance().Rows[0]._LevelUpGold;

  const std::vector<std::pair<Action, Ids>> story{
      {[] { Garden::isFirstMonstersJustGenerated = true; }, {"intro", "drone_control", "put_monsters"}},
      {[] { Garden::isFirstMonstersJustGenerated = false; }, {"drone_control", "put_monsters"}},
      {[&] { player.totalExp = 1; }, {"monster_power", "put_monsters"}},
      {[&] { player.totalExp = 2; }, {"catch_batteries", "put_monsters"}},
      {[&] { player.totalExp = 3; }, {"respawn_monsters", "put_monsters"}},
      {[&] { Started(CooldownID::MonsterAutoRespawn); }, {"prize_machine", "put_monsters"}},
      {[&] { player.prizeMachinePrizes = veteran.prizeMachinePrizes; }, {"refill_batteries", "put_monsters"}},
      {[&] { Started(CooldownID::PrizeTokenRefill); }, {"put_monsters"}},
      {[&] { player.monstersInHome[4] = 0; }, {"feed_monsters"}},
      {[&] { player.monstersInHome[4] = -1; }, {"feed_monsters"}},
      {[&] { Started(CooldownID::Feed); }, {}},
      {[&] { player.gold = upgradePrice, player.monsters[0].exp = 1; }, {}},
      {[&] { player.monsters[0].exp = 2; }, {"upgrade_monster"}},
      {[&] { --player.gold; }, {}},
      {[&] { player.playerLevel = 5; }, {"free_feathers"}},
      {[&] { player.activePowder = 2; }, {}},
      {[&] { player.shards.assign(5, 999); }, {"upgrades"}},
      {[&] { player.machinesLevel[0] = 1; }, {}},
      {[] { Garden::sessionConsecutiveFailCount = 2; }, {}},
      {[] { Garden::sessionConsecutiveFailCount = 3; }, {"free_claws"}},
      {[] { LocalSaveManager::localData.lastClawUsed = 1; }, {}},
      {[&] { player.monstersInGarden.assign(6, -1); }, {"visit_neighbor"}},
      {[&] { player.alienMons = 15, Garden::isVisiting = true; }, {}},
      {[] { Garden::visitedPlayerId = "_alien"; }, {"visit_completed"}},
  };
  // The order matters. With the gold in place, exp 1 opens nothing, exp 2 opens upgrade_monster,
  // and taking one gold away closes it. The chapter number, counted from 0, tells which entry of
  // the story failed.
  for (int chapter = 0; const auto& [change, due] : story) {
    change();
    EXPECT_EQ(Due(), due) << "Chapter " << chapter;
    ++chapter;
  }
  // Those that were ended while they waited for the guide show nothing and hold nothing.
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_FALSE(game.IsShowing("Tutorial Bubble Text"));
}

TEST_F(TutorialGatesTest, TheFirstOfAChainWins) {
  // An unknown id and the intro, whose flag is not raised here, start nothing. Then drone_control
  // starts and keeps its place, though put_monsters would be due as well.
  for (const char* id : {"unknown", "intro", "drone_control", "put_monsters"})
    core.tutorialManager->CheckForTutorial(id);
  EXPECT_EQ(core.tutorialManager->currentTutorialId, "drone_control");
}

}  // namespace
}  // namespace yumblet

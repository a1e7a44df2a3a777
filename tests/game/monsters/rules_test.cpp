/*
 * Checks the rules for monsters and garden machines directly, with no scene or driver. Each test
 * writes the fields it needs into the global player data, calls the static rules, which read that
 * same data, and compares the answers with worked tables. Because the state is global, the fixture
 * resets it before every test.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "game/data/monster_data.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster_rules.h"
#include "game/player/local_save_manager.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class GardenRulesTest : public testing::Test {
 protected:
  GardenRulesTest() {
    SaveManager::Init(std::nullopt);
    LocalSaveManager::localData = {};
  }

  // This is bound before the constructor body runs, but it refers to the global itself, so it
  // shows what Init leaves there.
  PlayerData& player = SaveManager::playerData;
};

TEST_F(GardenRulesTest, ProgressOfALegendaryMonster) {
  const struct {
    MonsterPlayerData progress;
    bool isCaught, isUpgradable, isFull, isMaxLevel;
  } cases[] = {
      {{1, 0}, false, false, false, false}, {{1, 1}, true, false, false, false}, {{1, 2}, true, true, false, false},
      {{1, 13}, true, true, false, false},  {{1, 14}, true, true, true, false},  {{4, 4}, true, false, false, false},
      {{4, 5}, true, true, true, false},    {{5, 0}, true, false, true, true},   {{5, 99}, true, false, true, true},
  };
  // Monster 19 needs 2 exp to leave level 1 and 5 to leave level 4. Exp is full once it covers all
  // the levels still ahead: 14 at level 1, but only 5 at level 4. At level 5 nothing is left to
  // buy, so it is full even with 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("level {} with {}", c.progress.lvl, c.progress.exp));
    player.monsters[19] = c.progress;
    // The totals run over all monsters and are compared with a bool as 0 or 1, which works only
    // while no other monster has progress.
    EXPECT_EQ(MonsterRules::GetTotalCaught(), c.isCaught);
    EXPECT_EQ(MonsterRules::GetTotalUpgradableMonsters(), c.isUpgradable);
    EXPECT_EQ(MonsterRules::IsExpMaxed(MonsterID::Mon19), c.isFull);
    EXPECT_EQ(MonsterRules::IsMaxLevel(19), c.isMaxLevel);
  }
}

TEST_F(GardenRulesTest, RarityGivesColourAndRefund) {
  EXPECT_EQ(MonsterRules::GetDisplayName(MonsterID::Mon4, true), "<#02B229>Lazy Monsta</color>");
  EXPECT_EQ(MonsterRules::GetDisplayName(MonsterID::Mon4, false), "Lazy Monsta");
  EXPECT_EQ(MonsterRules::GetMaxLvlRefundGold(MonsterRules::GetRarity(12)), 50);
  EXPECT_THROW(MonsterRules::GetRarityColor(4), std::invalid_argument);
}

TEST_F(GardenRulesTest, AvailableMonstersAreTheUncaughtOnesOfOpenStages) {
  player.monstersInGarden = {0, kNoMonster, 2, 5, 6, 9};
  player.monstersInGardenIds = {"a", "b", "c", "d", "e", "f"};
  LocalSaveManager::localData.gardenLogs = {{.slotId = "c"}, {.slotId = "of an earlier set"}};
  // The six slots belong to stages 1, 1, 1, 2, 2 and 3. Slot "b" is empty and "c" is already in
  // the log, so level 9 leaves only monster 0. Level 10 adds the two of stage 2, and level 20 the
  // one of stage 3. A log entry with an unknown id takes nothing away.
  for (const auto [level, available] : {std::pair{9, 1}, {10, 3}, {19, 3}, {20, 4}}) {
    player.playerLevel = level;
    EXPECT_EQ(MonsterRules::GetTotalAvailableMonsters(), available) << "at level " << level;
  }
}

TEST_F(GardenRulesTest, ChancesFollowLevelOrbAndFeather) {
  const struct {
    int level, orb, powder, powderCount;
    std::vector<float> chances;
  } cases[] = {
      {3, 10, 0, 0, {85, 15, 0, 0}},    {4, 10, 0, 0, {63.9, 30, 5.5, 0.6}}, {2, 0, 1, 3, {72.5, 25, 2, 0.5}},
      {4, 0, 3, 2, {53, 35, 9.5, 2.5}}, {4, 0, 3, 1, {70, 25, 4.5, 0.5}},    {4, 0, 0, 3, {70, 25, 4.5, 0.5}},
  };
  // Every row adds up to 100, as what the rarer kinds gain is taken from the first. At level 4,
  // orb level 10 adds 5, 1 and 0.1, so 70 falls to 63.9. A powder count of 1 gives the same
  // chances as no powder.
  for (const auto& c : cases) {
    player.playerLevel = c.level;
    player.machinesLevel[2] = c.orb;
    player.activePowder = c.powder;
    player.activePowderCount = c.powderCount;
    EXPECT_THAT(MonsterRules::GetSpawnChances(), Pointwise(FloatNear(1e-4f), c.chances));
  }
}

TEST_F(GardenRulesTest, DrawsKeepToTheStageAndMatchChancesAndWeights) {
  constexpr int kRounds = 10'000;
  Log::SetConsoleLevel(LogLevel::Warning);
  Random() = RandomSource(7);
  player.playerLevel = 4;
  std::array<double, 25> share{};
  for (int round = 0; round < kRounds; ++round) {
    int slot = 0;
    // Each pair is a slot's stage and how many slots share that stage, in slot order. Dividing by
    // that number makes the shares of each stage add up to 1.
    for (const auto [stage, slots] : {std::pair{1, 3}, {1, 3}, {1, 3}, {2, 2}, {2, 2}, {3, 1}}) {
      const int monster = MonsterRules::GetRandomMonster(slot++);
      ASSERT_EQ(MonsterData::Instance().Rows.at(monster)._Stage, stage);
      share.at(monster) += 1.0 / (kRounds * slots);
    }
  }
  // The chance of the rarity times the monster's part of the weights: 0.70 * 100 / 560 is 0.125.
  EXPECT_NEAR(share[0], 0.70 * 100 / 560, 0.008);
  EXPECT_NEAR(share[22], 0.70 * 20 / 560, 0.004);
  EXPECT_NEAR(share[19], 0.005, 0.002);
  // The last stage has no legendary monster, whose chance goes to the others.
  EXPECT_NEAR(share[17], 25 / 99.5, 0.015);
  EXPECT_THAT(share, testing::Each(testing::Gt(0)));
}

TEST_F(GardenRulesTest, MachineEffectsAreThoseOfTheGardenAskedAbout) {
  const std::vector<int> visited = {7, 3, 15};
  EXPECT_EQ(MachineUtilities::GetMachine1Value(false, visited), 7);
  EXPECT_EQ(MachineUtilities::GetMachine1Value(true), 1);
  // Orb level 15 adds 7.5, 1.5 and 0.15 to 25, 4.5 and 0.5, and the first chance pays for it: 70 -
  // 9.15 = 60.85.
  EXPECT_THAT(MachineUtilities::GetMachine3Value(false, visited), ElementsAre(60.85f, 32.5f, 6, 0.65f));
  EXPECT_EQ(MachineUtilities::GetMachine2Value(false, visited), 0) << "The visitor has not unlocked the rune stone.";
  // The unlocking level is the visitor's own, while the value 3 comes from the visited garden.
  player.playerLevel = 10;
  EXPECT_EQ(MachineUtilities::GetMachine2Value(false, visited), 3);
}

TEST_F(GardenRulesTest, AnUpgradeNeedsAnUnlockedMachineANextLevelAndEveryColour) {
  const struct {
    int level;
    std::vector<int> machines, shards;
    bool isAvailable;
  } cases[] = {
      {1, {0, 0, 0}, {3, 3, 0, 2, 3}, true},    {1, {0, 0, 0}, {9, 9, 9, 9, 2}, false},
      {9, {15, 0, 0}, {3, 3, 3, 3, 3}, false},  {10, {15, 0, 0}, {3, 3, 3, 3, 3}, true},
      {10, {15, 0, 0}, {3, 3, 0, 2, 3}, false}, {20, {15, 15, 15}, std::vector(5, 9999), false},
  };
  // One affordable machine is enough. With the first at its last level, 15, everything rests on
  // the second, which opens at level 10 and asks for more than {3, 3, 0, 2, 3}.
  for (const auto& c : cases) {
    player.playerLevel = c.level;
    player.machinesLevel = c.machines;
    player.shards = c.shards;
    EXPECT_EQ(MachineUtilities::IsUpgradeAvailable(), c.isAvailable) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace yumblet

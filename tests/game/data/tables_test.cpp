/*
 * Checks how a sheet of text becomes typed rows, then holds the game's real sheets against the
 * enums, the constants and one another. The first test uses a small sheet of its own with good and
 * bad cells. The others share a fixture that collects logged errors and expects none at the end,
 * so a lookup that misses fails the test even where its result is not checked. Item texts in the
 * sheets are parsed by the same code that the economy uses.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/core/constants.h"
#include "game/data/free_rewards_data.h"
#include "game/data/machine_data.h"
#include "game/data/machine_level_data.h"
#include "game/data/monster_data.h"
#include "game/data/monster_level_data.h"
#include "game/data/monster_rarity_data.h"
#include "game/data/player_level_data.h"
#include "game/data/prize_machine_bundle_data.h"
#include "game/data/prize_machine_data.h"
#include "game/data/tips_data.h"
#include "game/data/tutorial_data.h"
#include "game/economy/currency_utilities.h"
#include "game/monsters/monster_id.h"
#include "support/base/log_spy.h"

namespace yumblet {
namespace {

using namespace testing;

// Parsing is not enough, as the item must also resolve to a subtype. The text is printed on
// failure to point to the cell.
void ExpectOwnedItems(const std::vector<std::string>& itemTexts) {
  for (const std::string& text : itemTexts) EXPECT_TRUE(CurrencyUtilities::ParseSingle(text).GetSubType()) << text;
}

TEST(TableTest, ConvertsCellsByColumnAndLogsThoseThatFail) {
  struct Row {
    int count;
    bool flag;
    std::vector<std::string> texts;
    std::vector<int> counts;
    std::vector<float> chances;
  };
  // clang-format off
  static constexpr Sheet<6> kSheet = {
    {"id",   "Count",   "Flag",   "Texts",     "Counts",              "Chances"},
    {"good", " 1,500 ", " True ", " a ||b| |", "+1,,(2),3-,4.0,1e2",  "4.5, -3"},
    {"bad",  "",        "yes",    "",          "1.5,3000000000,7",    "x,1"},
  };
  // clang-format on
  LogSpy log;
  const Table<Row> table(kSheet);

  // Shows the accepted spellings: "(2)" and "3-" are -2 and -3, and 1e2 is 100. An empty piece
  // between separators is dropped, but a piece made of a blank is kept as an empty text.
  EXPECT_THAT(table.Rows[0],
              FieldsAre(1500, true, ElementsAre("a", "b", ""), ElementsAre(1, -2, -3, 4, 100), ElementsAre(4.5f, -3)));
  // A cell that fails becomes 0, false or NaN and the row is kept. In a list only the failing
  // element is replaced, so the 7 survives. An empty list cell is valid and logs nothing.
  EXPECT_THAT(table.Rows[1], FieldsAre(0, false, IsEmpty(), ElementsAre(0, 0, 7), ElementsAre(IsNan(), 1)));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Failed To Convert _Count string:  to int", "Failed To Convert _Flag string: yes to bool",
                          "Failed To Convert _Counts string: 1.5 to int", HasSubstr("3000000000"),
                          "Failed To Convert _Chances string: x to float"));

  EXPECT_EQ(table.GetRow("bad"), &table.Rows[1]);
  // Ids are compared with their case. A miss returns null and also logs an error.
  EXPECT_EQ(table.GetRow("Bad"), nullptr);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Bad is not a member of the rowIds enumeration."));
}

// What the game relies on, for whoever edits a sheet.
class SheetsTest : public Test {
 protected:
  // Runs after each test body, so an error logged anywhere in the test is caught here.
  ~SheetsTest() override { EXPECT_THAT(log.TakeErrors(), IsEmpty()); }

  LogSpy log;
};

TEST_F(SheetsTest, MonstersMatchTheirIdsAndProduceOneItemForEachLevel) {
  const MonsterData& monsters = MonsterData::Instance();
  ASSERT_EQ(monsters.Count(), Utilities::GetEnumEntries<MonsterID>());
  std::set<int> stagesWithCommons;
  for (const MonsterID id : Utilities::GetEnumValues<MonsterID>()) {
    // Rows are indexed by the enum's value, so the sheet must list the monsters in enum order,
    // without gaps.
    const MonsterDataRow& row = monsters.Rows[static_cast<size_t>(id)];
    const MonsterRarityDataRow* rarity = MonsterRarityData::Instance().GetRow(NameOf(MonsterRarity(row._Rarity)));
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(monsters.GetRow(NameOf(id)), &row);
    EXPECT_EQ(row._Idx, static_cast<int>(id));
    EXPECT_GT(row._SpawnFactor, 0);
    EXPECT_THAT(row._ProducedItems, SizeIs(rarity->_MaxLevel));
    // The rarities share one level table, each starting five rows after the one before. Rarity 0
    // can use the whole table, rarity 1 has five levels fewer, and each ends on the last row.
    EXPECT_EQ(row._Rarity * 5 + rarity->_MaxLevel, MonsterLevelData::Instance().Count());
    ExpectOwnedItems(row._ProducedItems);
    // Every stage needs at least one monster of rarity 0, which the check after the loop demands
    // for stages 1 to 3.
    if (row._Rarity == 0) stagesWithCommons.insert(row._Stage);
  }
  EXPECT_THAT(stagesWithCommons, ElementsAre(1, 2, 3));
}

TEST_F(SheetsTest, EveryMachineLevelHasFiveCostsAndChancesThatAddUp) {
  const MachineLevelData& levels = MachineLevelData::Instance();
  for (const MachineDataRow& machine : MachineData::Instance().Rows) EXPECT_EQ(machine._MaxLevel + 1, levels.Count());
  for (const MachineLevelDataRow& row : levels.Rows) {
    EXPECT_THAT((std::array{row._ShardsNeeded1, row._ShardsNeeded2, row._ShardsNeeded3}), Each(SizeIs(5)));
    const std::vector<float>& chances = row._UpgradeValue3;
    ASSERT_THAT(chances, SizeIs(4));
    // The chances are floats, so their sum is compared with a tolerance.
    EXPECT_NEAR(chances[0] + chances[1] + chances[2] + chances[3], 100, 1e-3);
  }
}

TEST_F(SheetsTest, PlayerLevelsRewardItemsAndAnnounceTheStages) {
  const auto& rows = PlayerLevelData::Instance().Rows;
  ASSERT_THAT(rows, SizeIs(100));
  std::vector<std::tuple<int, int, std::string>> unlocks;
  int experience = 0;
  for (int level = 2; level <= 100; ++level) {
    const PlayerLevelDataRow& row = rows[level - 1];
    // Sums the experience from level 2 upwards, with the row of a level at index level - 1. The
    // stage at level 10 is therefore reached after 113 in total and the one at level 20 after 476,
    // so a changed _ExpNeeded up to there breaks the totals.
    experience += row._ExpNeeded;
    ExpectOwnedItems({row._Reward});
    if (row._Unlocks != "-") unlocks.emplace_back(level, experience, row._Unlocks);
  }
  EXPECT_THAT(unlocks, ElementsAre(FieldsAre(Constants::UNLOCK_STAGE_2_LVL, 113, "Stage 2"),
                                   FieldsAre(Constants::UNLOCK_STAGE_3_LVL, 476, "Stage 3")));
}

TEST_F(SheetsTest, EveryPrizeSlotHasAPoolToDrawFrom) {
  for (const PrizeMachineDataRow& step : PrizeMachineData::Instance().Rows) {
    EXPECT_THAT(step._Prizes, SizeIs(Constants::TOTAL_PRIZES_IN_PRIZE_MACHINE));
    for (const std::string& id : step._Prizes) {
      const PrizeMachineBundleDataRow* bundle = PrizeMachineBundleData::Instance().GetRow(id);
      ASSERT_NE(bundle, nullptr);
      // At least one prize of the bundle must be something other than a help item.
      EXPECT_THAT(bundle->_Prizes, Contains(Not(HasSubstr("help"))));
      ExpectOwnedItems(bundle->_Prizes);
    }
  }
  EXPECT_EQ(FreeRewardsData::Instance().Count(), Constants::FREE_REWARDS_COUNT);
  for (const FreeRewardsDataRow& pool : FreeRewardsData::Instance().Rows) ExpectOwnedItems(pool._Prizes);
}

TEST_F(SheetsTest, EveryTutorialStepCanBeReached) {
  std::set<std::string> started;
  // Starts empty, so the first row counts as the beginning of a new tutorial.
  TutorialDataRow before{};
  for (const TutorialDataRow& step : TutorialData::Instance().Rows) {
    SCOPED_TRACE(step._Tutorial + ": " + step._Text);
    if (step._Tutorial != before._Tutorial) {
      // Insertion fails if a tutorial's name comes back later, so the steps of one tutorial must
      // stand together.
      EXPECT_TRUE(started.insert(step._Tutorial).second);
      EXPECT_EQ(step._AppearTrigger, "");
    } else if (before._HideTrigger != "tapped") {
      // Only a step that follows one hidden by a tap may do without a trigger, since the tap
      // itself leads on to it.
      EXPECT_NE(step._AppearTrigger, "");
    }
    EXPECT_EQ(step._HandAnim.empty(), step._HandAt.empty());
    // A position of 100 goes with a step without text, and no other step may use it.
    EXPECT_EQ(step._Text.empty(), step._YPosition == 100);
    before = step;
  }
  EXPECT_THAT(started, SizeIs(15));
}

}  // namespace
}  // namespace yumblet

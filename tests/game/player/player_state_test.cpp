/*
 * Checks the ways a player's state enters memory: handed over to Init, rebuilt from three cloud
 * nodes, or loaded from a file on the device. Veteran() is the yardstick, since the cloud JSON
 * must rebuild it and the file tests write it and expect it back. The state is static in
 * SaveManager and LocalSaveManager and outlives a test, so the fixture of the file tests sets the
 * player and the save folder afresh. Wrong cloud values read as absent and damaged files as no
 * save.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "game/player/cloud_value.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "support/base/log_spy.h"
#include "support/base/temp_folder.h"

namespace yumblet {
namespace {

using namespace testing;

// No field is at its default, and the ticks are odd numbers that a double cannot hold.
PlayerData Veteran() {
  // Near 639'000'000'000'000'001 neighbouring doubles are 128 apart, so a detour through a double
  // would turn the final 1 into 0 and the comparisons would fail. A new field needs a value other
  // than its default here, or its loss in a round trip goes unnoticed.
  PlayerData data{.gold = 1,
                  .diamonds = 2,
                  .prizeTokens = 16,
                  .catchTokens = 4,
                  .helpTokens = 5,
                  .superClaws = 6,
                  .ultraClaws = 7,
                  .masterClaws = 8,
                  .playerLevel = 100,
                  .experience = 10,
                  .totalExp = 11,
                  .shards = {1, 2, 3, 4, 5},
                  .activePowder = 3,
                  .activePowderCount = 2,
                  .monsters = std::vector<MonsterPlayerData>(25),
                  .monstersInHome = {24, -1},
                  .monstersInGarden = {0, 1},
                  .monstersInGardenNext = {2},
                  .monstersInGardenIds = {"a", ""},
                  .monstersInGardenNextIds = {"b"},
                  .prizeMachineCounter = 18,
                  .prizeMachinePrizes = {"5 reg:gold", ""},
                  .prizeMachinePrizesId = 17,
                  .machinesLevel = {15, 1, 0},
                  .cooldowns = {{CooldownID::Feed, {639'000'000'000'000'001}, 209.5f},
                                {CooldownID::MonsterAutoRespawn, {3}, DAILY_COOLDOWN}},
                  .dataVersion = 991'700'000'000'001,
                  .playerName = "",
                  .fbId = "42",
                  .neighbours = {{"x", true}, {"y", true}},
                  .neighborsCount = 3,
                  .alienMons = 15,
                  .refillBatteriesLimit = 639'000'000'000'000'003,
                  .spawnMonsterLimit = 21,
                  .reduceFeedCdLimit = 22,
                  .totalPurchases = 23,
                  .lastPurchaseDate = 24,
                  .gotFreeClaws = true,
                  .freeRewardsIdx = 3,
                  .freeRewardsLastGenerated = 25,
                  .freeRewardsList = {"1 shard:red"},
                  .daysLogin = 26};
  data.monsters[3] = {20, 7};
  return data;
}

TEST(PlayerStateTest, TakingAStateInAddsWhatIsMissingAndKeepsTheRest) {
  // One monster of 25 and one garden slot of 6 must be filled up, with {1, 0} and -1, while the
  // seven home slots must not be cut.
  SaveManager::Init(PlayerData{.monsters = {{2, 5}}, .monstersInHome = {1, 2, 3, 4, 5, 6, 7}, .monstersInGarden = {3}});
  const PlayerData& player = SaveManager::playerData;
  EXPECT_THAT(player.monsters, SizeIs(25));
  EXPECT_THAT(player.monsters.front(), FieldsAre(2, 5));
  EXPECT_THAT(player.monsters.back(), FieldsAre(1, 0));
  EXPECT_THAT(player.monstersInHome, SizeIs(7));
  EXPECT_THAT(player.monstersInGarden, ElementsAre(3, -1, -1, -1, -1, -1));
  EXPECT_THAT(player.playerName, Optional(MatchesRegex("Rodozaz[1-9][0-9]{0,2}")));

  // An empty name is a value that is present, so Init keeps it; a missing one gets a number from 1
  // to 999 after Rodozaz.
  SaveManager::Init(PlayerData{.playerName = ""});
  EXPECT_EQ(player.playerName, "");
}

TEST(CloudReadTest, RebuildsEveryFieldFromItsNode) {
  const Json players = Json::parse(R"({"playerLevel": 100, "totalExp": 11, "playerName": "",
    "dataVersion": 991700000000001, "fbId": "42"})");
  const Json own = Json::parse(R"({"gold": 1, "diamonds": 2, "prizeTokens": 16, "catchTokens": 4, "helpTokens": 5,
    "superClaws": 6, "ultraClaws": 7, "masterClaws": 8, "experience": 10, "shards": [1, 2, 3, 4, 5],
    "prizeMachineCounter": 18, "prizeMachinePrizes": ["5 reg:gold", ""], "prizeMachinePrizesId": 17,
    "neighbours": {"x": true, "y": true}, "alienMons": 15, "refillBatteriesLimit": 639000000000000003,
    "spawnMonsterLimit": 21, "reduceFeedCdLimit": 22, "totalPurchases": 23, "lastPurchaseDate": 24,
    "gotFreeClaws": true, "freeRewardsIdx": 3, "freeRewardsLastGenerated": 25, "freeRewardsList": ["1 shard:red"],
    "daysLogin": 26})");
  Json shown = Json::parse(R"({"activePowder": 3, "activePowderCount": 2, "monstersInHome": [24, -1],
    "monstersInGarden": [0, 1], "monstersInGardenNext": [2], "monstersInGardenIds": ["a", ""],
    "monstersInGardenNextIds": ["b"], "machinesLevel": [15, 1, 0], "neighborsCount": 3,
    "cooldowns": {"c2": {"startDate": 3, "duration": -1}}})");
  // These two entries go through the game's own writers, so a change of the written form that the
  // reader does not follow fails here. Key c0 must come back as the Feed cooldown, and the
  // duration -1 under c2 as DAILY_COOLDOWN.
  shown["cooldowns"]["c0"] = Veteran().cooldowns[0].ToDictionaryForFirebase();
  shown["monsters"]["m3"] = Veteran().monsters[3].ToDictionary();

  LogSpy log;
  EXPECT_EQ(SaveManager::ReadFromFirebase(players, own, shown), Veteran());
  EXPECT_EQ(log.Text(), "");

  // A save goes where the read looks.
  const Json nodes = {{"players", players}, {"player_private", own}, {"player_public_read", shown}};
  // Of the 41 fields in the three nodes, 40 have a path for saving; fbId is read but has none.
  EXPECT_THAT(SaveManager::keysPath(), AllOf(SizeIs(40), Not(Contains(Key("fbId")))));
  for (const auto& [key, node] : SaveManager::keysPath()) EXPECT_TRUE(nodes.at(node).contains(key)) << key;
}

TEST(CloudReadTest, OnlyAPlayerWithoutAProfileGetsThePlainDefaultName) {
  EXPECT_EQ(SaveManager::ReadFromFirebase({}, {}, {}).playerName, "Rodozaz");
  // A profile that lacks its name yields no name at all, which leaves it to Init to make one with
  // a number.
  EXPECT_EQ(SaveManager::ReadFromFirebase({{"totalExp", 1}}, {}, {}).playerName, std::nullopt);
}

TEST(CloudReadTest, AWrongValueIsLoggedAndCountsAsAbsent) {
  const Json empty = Json::object();
  const PlayerData absent = SaveManager::ReadFromFirebase(empty, empty, empty);
  // Several of these would pass a careless check: 4294967297 is 2^32 + 1 and would wrap to 1 gold,
  // 18446744073709551615 would become -1 as a signed 64-bit number, 9000000000000000000 fits in 64
  // bits and needs a range check, and 1e300 fits a double but not a float. Level 6 is refused for
  // m19 although Veteran() has a monster at level 20, so the limit depends on the monster.
  for (const char* text : {R"({"playerLevel": 0})",
                           R"({"playerLevel": 101})",
                           R"({"playerName": 7})",
                           R"({"gold": "7"})",
                           R"({"gold": 1.5})",
                           R"({"gold": -1})",
                           R"({"gold": 4294967297})",
                           R"({"dataVersion": 18446744073709551615})",
                           R"({"gotFreeClaws": 1})",
                           R"({"shards": 5})",
                           R"({"neighbours": {"x": "yes"}})",
                           R"({"activePowder": 4})",
                           R"({"prizeMachineCounter": 19})",
                           R"({"lastPurchaseDate": 9000000000000000000})",
                           R"({"monsters": [1]})",
                           R"({"monsters": {"m25": {"lvl": 2}}})",
                           R"({"monsters": {"m": {"lvl": 2}}})",
                           R"({"monsters": {"m1": 2}})",
                           R"({"monsters": {"m19": {"lvl": 6}}})",
                           R"({"cooldowns": {"c3": {"startDate": 1, "duration": 1}}})",
                           R"({"cooldowns": {"c0": {"startDate": 1, "duration": 1e300}}})",
                           "[1]"}) {
    LogSpy log;
    const Json node = Json::parse(text);
    EXPECT_EQ(SaveManager::ReadFromFirebase(node, node, node), absent) << text;
    EXPECT_THAT(log.Text(), HasSubstr("counts as absent")) << text;
  }
}

TEST(CloudReadTest, AWrongEntryOfAListLeavesTheOthersInPlace) {
  const Json node =
      Json::parse(R"({"monstersInHome": [25, null, "x", 4], "freeRewardsList": ["junk", 3, "reg:gold"]})");
  // Slots have meaning by position, so bad entries become -1 instead of being dropped: 25 is past
  // the last slot 24, null and "x" are no numbers, 4 stays fourth, and the missing fifth is filled
  // up.
  EXPECT_THAT(CloudValue(node)["monstersInHome"].IntList(ValueRange::MonsterSlot(), 5), ElementsAre(-1, -1, -1, 4, -1));
  EXPECT_THAT(SaveManager::ReadFromFirebase({}, node, {}).freeRewardsList, ElementsAre("", "", "reg:gold"));
}

class SaveFilesTest : public Test {
 protected:
  SaveFilesTest() {
    SaveManager::SetSaveFolder(folder.Path() / "device");
    SaveManager::playerData = Veteran();
  }

  TempFolder folder;
  LogSpy log;
};

TEST_F(SaveFilesTest, ThePlayerComesBackAsWritten) {
  EXPECT_EQ(SaveManager::LoadGame(), std::nullopt);
  SaveManager::SaveGame();
  EXPECT_EQ(SaveManager::LoadGame(), Veteran());

  SaveManager::playerData.fbId.reset();
  SaveManager::SaveGame();
  EXPECT_EQ(SaveManager::LoadGame(), SaveManager::playerData);

  // The byte C3 opens a two-byte UTF-8 letter whose second byte is absent, which nlohmann::json
  // refuses to write by default. The save must still succeed, though the broken byte itself need
  // not survive.
  SaveManager::playerData.playerName = "half a letter \xC3";
  SaveManager::SaveGame();
  EXPECT_THAT(SaveManager::LoadGame().value().playerName, Optional(StartsWith("half a letter")));
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(SaveFilesTest, TheDeviceStateComesBackPaddedUntilItIsDeleted) {
  const LocalData fresh = LocalSaveManager::localData;
  LocalData written{{{"x", true, 24, "a", 639'000'000'000'000'001}},
                    1,
                    {"", std::nullopt, "c"},
                    2,
                    1,
                    true,
                    true,
                    true,
                    2,
                    3,
                    4,
                    5,
                    {MonsterID::Mon7},
                    true,
                    true};
  LocalSaveManager::localData = written;
  LocalSaveManager::SaveToDisk();
  LocalSaveManager::Init();
  // Init fills this list up to six entries with empty ones, so the expected value grows the same
  // way.
  written.lastSpawnedMonstersSlotIds.resize(6);
  EXPECT_EQ(LocalSaveManager::localData, written);

  EXPECT_TRUE(LocalSaveManager::DeleteSaveData());
  EXPECT_EQ(LocalSaveManager::localData, fresh);
  EXPECT_TRUE(LocalSaveManager::DeleteSaveData()) << "A missing file is no error.";
}

TEST_F(SaveFilesTest, AFileThatDoesNotLoadIsKeptAsideAndCountsAsNoSave) {
  SaveManager::SaveGame();
  LocalSaveManager::SaveToDisk();
  const auto path = SaveManager::GetSavePath("playerData");
  const std::string good = ReadFile(path).value();
  // Nothing, half a file, a changed amount, a changed mark and an intact file of the other kind.
  // The third is still well-formed, so parsing alone cannot expose it, and the last is wrong only
  // because it lies under the player's name.
  const std::vector<std::string> damaged = {
      "", good.substr(0, good.size() / 2), ReplaceAll(good, "\"gold\":1", "\"gold\":9"),
      ReplaceAll(good, "playerData 1", "playerData 2"), ReadFile(SaveManager::GetSavePath("localData")).value()};
  for (const std::string& content : damaged) {
    WriteFileDurably(path, content);
    EXPECT_EQ(SaveManager::LoadGame(), std::nullopt) << content;
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    // Writes a new file at the same path, which must not disturb the copy just put aside.
    SaveManager::SaveGame();
  }
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(path.parent_path())) {
    if (file.path().extension() != ".sav") kept.push_back(ReadFile(file).value());
  }
  // All five contents must survive unchanged, side by side. The order is left open because
  // directory_iterator promises none.
  EXPECT_THAT(kept, UnorderedElementsAreArray(damaged));
}

TEST_F(SaveFilesTest, AFailedWriteOrDeletionIsLoggedAndKeepsTheState) {
  // A directory that is not empty can neither be replaced by a file nor removed by a plain delete,
  // so both operations fail.
  std::filesystem::create_directories(SaveManager::GetSavePath("playerData") / "in the way");
  SaveManager::SaveGame();
  std::filesystem::create_directories(SaveManager::GetSavePath("localData") / "in the way");
  EXPECT_FALSE(LocalSaveManager::DeleteSaveData());
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  EXPECT_EQ(SaveManager::playerData, Veteran());
}

}  // namespace
}  // namespace yumblet

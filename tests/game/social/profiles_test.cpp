/*
 * Checks how public profiles are read from the cloud and kept in memory. One test writes records
 * with missing, wrong or extreme fields and compares what is read; the other counts the calls to
 * the cloud and makes a read fail.
 */
#include "game/data/player_level_data.h"
#include "social_fixture.h"

namespace yumblet {
namespace {

using Profiles = SocialTest;

TEST_F(Profiles, WhatTheCloudLacksOrGetsWrongReadsAsTheDefault) {
  using Fields = std::tuple<int, std::string, int, std::string>;
  const int topLevel = PlayerLevelData::Instance().Count();
  // Each field is judged alone, so one wrong type doesn't spoil the others. Numbers are brought
  // into range: 2^40 becomes the top level and -3 becomes 0. The long name is cut to 20
  // characters, which are 22 bytes in UTF-8.
  const std::pair<Json, Fields> cases[] = {
      {nullptr, {1, "Rodozaz", 0, ""}},
      {{{"playerName", "Cy"}}, {1, "Cy", 0, ""}},
      {{{"playerLevel", 4}, {"playerName", "Cy"}, {"totalExp", 9}, {"fbId", "f"}}, {4, "Cy", 9, "f"}},
      {{{"playerLevel", "4"}, {"playerName", 7}, {"totalExp", 1.5}, {"fbId", true}}, {1, "Rodozaz", 0, ""}},
      {{{"playerName", "Zoë with a näme that goes on"}}, {1, "Zoë with a näme that", 0, ""}},
      {{{"playerLevel", 1LL << 40}, {"totalExp", -3}}, {topLevel, "Rodozaz", 0, ""}},
  };
  for (const auto& [node, expected] : cases) {
    game.WriteCloud("players/cy", node);
    // Reads again even though the profile of the previous case is known.
    PublicData().FetchPlayerProfile("cy");
    game.Run(0.1F);
    const PlayerProfile& read = PublicData().playerProfiles.at("cy");
    EXPECT_EQ(Fields(read.playerLevel, read.playerName, read.totalExp, read.fbId), expected) << node;
  }
}

TEST_F(Profiles, AreReadOnceAndForgottenWhenAReadFails) {
  const int calls = game.faults.CallCount();
  EXPECT_FALSE(PublicData().GetPlayerProfileFromId("bob", false));
  EXPECT_FALSE(PublicData().GetPlayerProfileFromId("ann/playerName", true));
  EXPECT_FALSE(PublicData().GetPlayerProfileFromId("ann", true));
  EXPECT_FALSE(PublicData().GetPlayerProfileFromId("ann", true));
  game.Run(0.1F);
  // Only the third question makes a call: the first forbids reading, the second has no valid id,
  // and the fourth finds the read under way.
  EXPECT_EQ(game.faults.CallCount(), calls + 1);

  game.faults.Add({.when = Calls(RequestKind::Get)});
  PublicData().FetchPlayerProfile("ann");
  // The old profile stays in use until the read has failed.
  EXPECT_TRUE(PublicData().GetPlayerProfileFromId("ann", false));
  game.Run(0.1F);
  EXPECT_FALSE(PublicData().GetPlayerProfileFromId("ann", false));
}

}  // namespace
}  // namespace yumblet

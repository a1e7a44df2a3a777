#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/core/time_manager.h"
#include "game/economy/currency_types.h"
#include "game/player/firebase_manager.h"
#include "game/social/neighbour_item_controller.h"
#include "game/social/public_data_handler.h"
#include "support/game/empty_scene_fixture.h"
#include "support/game/exhibit.h"
#include "support/game/garden_steps.h"
#include "support/game/playthrough.h"
#include "support/game/social_steps.h"

namespace yumblet {

using cloud::Calls;
using cloud::Fault;
using cloud::RequestKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline PlayerData PlayerNamed(const std::string& name, int level = 6, int totalExp = 38) {
  PlayerData player = VeteranPlayer();
  player.playerName = name;
  player.playerLevel = level;
  player.totalExp = totalExp;
  return player;
}

// The player with the neighbours "n0", "n1" and so on.
inline PlayerData WithNeighbours(PlayerData player, int count) {
  for (int number = 0; number < count; ++number) player.neighbours[fmt::format("n{}", number)] = true;
  player.neighborsCount = count;
  return player;
}

inline std::string InboxOf(const std::string& id) { return "player_public_write/" + id + "/neighborRequest"; }
inline std::string LogOf(const std::string& id) { return "player_public_write/" + id + "/gardenLog"; }

// Writes a catch into a garden's log as another device would, and returns the entry's path.
inline std::string WriteCatch(GameDriver& game, const std::string& ownerId, const std::string& catcherId, int monsterId,
                              TimeSpan age) {
  const int64_t ticks = (game.clock.UtcNow() - age).ticks;
  const std::string path = fmt::format("{}/L{}", LogOf(ownerId), ticks);
  game.WriteCloud(path, {{"rodozaz", catcherId},
                         {"claimed", catcherId == ownerId},
                         {"monsterId", monsterId},
                         {"slotId", fmt::format("old{}", ticks)}});
  return path;
}

// The ids in the rows of the tab that is shown, from the top.
inline std::vector<std::string> ListedPlayers() {
  std::vector<std::string> ids;
  for (const auto* const row : Scenes::FindAllOfType<NeighbourItemController>()) {
    ids.push_back(row->GetNode().name.substr(std::string_view("Row ").size()));
  }
  return ids;
}

inline int Spinners() { return Core::Instance().firebaseManager->SpinnerStack(); }

// A seasoned player, and a cloud that also knows "ann" and "bob".
class SocialTest : public EmptySceneFixture {
 protected:
  explicit SocialTest(const PlayerData& own = VeteranPlayer()) : EmptySceneFixture({.player = own}) {
    game.AddPlayer("ann", PlayerNamed("Ann", 9, 120));
    game.AddPlayer("bob", PlayerNamed("Bob", 1, 2));
  }

  static PublicDataHandler& PublicData() { return PublicDataHandler::Instance(); }

  void Receive(const std::string& senderId, const std::string& message) {
    game.WriteCloud(InboxOf(ownId) + "/" + senderId, message);
    game.Run(0.1F);
  }

  bool Shows(std::string_view text) {
    return game.RunUntil([&] { return game.IsTextShowing(text); }, 5);
  }

  const std::string ownId = game.UserId();
};

// A guest who catches in a neighbour's garden with the strongest claw, and has batteries for it.
inline GameDriverOptions WellEquipped(PlayerData player) {
  player.masterClaws = player.helpTokens = 20;
  LocalData local = DeliveredTo(player);
  local.lastClawUsed = static_cast<int>(ClawType::Master) + 1;
  return {.player = player, .local = local};
}

inline bool BootToRest(GameDriver& game) { return game.Boot() && game.WaitUntilAtRest(); }

// The invited guest's side of a two-player story: boots on the owner's link, waits until the owner is in the garden,
// catches that monster there for the owner, and tells of it.
inline void PlayInvitedGuest(const Playthrough& story, GameDriver& guest, int monster) {
  ASSERT_TRUE(BootToRest(guest));
  story.Tell("followed");
  story.Hear("in the garden");
  ASSERT_TRUE(CatchForFirstNeighbour(guest, static_cast<MonsterID>(monster)));
  EXPECT_EQ(SaveManager::playerData.monsters.at(static_cast<size_t>(monster)).exp, 1);
  guest.ExpectMemoryEqualsCloud();
  story.Tell("caught");
}

}  // namespace yumblet

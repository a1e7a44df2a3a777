#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "engine/scene/component.h"
#include "game/core/constants.h"
#include "game/economy/pending_change.h"
#include "game/home/items_produced.h"
#include "game/monsters/monster_id.h"
#include "game/player/monster_player_data.h"

namespace yumblet {

class Button;
class CooldownFillController;
class Monster;
class ProfilePicController;
class Text;

// Runs the home, the player's own or a visited one, from the node tagged "GameController".
class HomeSceneController : public Component {
 public:
  // The running home's controller, or null in another scene.
  static HomeSceneController* Find();

  // "monsters", "feed", "social", "garden", "back" or "refill".
  void OnButtonClick(std::string_view btnName);
  // Makes the monsters of the scene match the line-up, and tells whether any slot has changed.
  bool InstantiateMonsters();

  // Whoever starts a visit fills these before the scene loads. In the own home they mean nothing.
  static inline bool isVisiting = false;
  static inline std::string visitedPlayerId;
  static inline std::string visitedPlayerName;
  static inline int visitedPlayerLevel = 0;
  static inline int visitedPlayerTotalExp = 0;
  static inline std::string visitedPlayerFbId;
  // The owner's slots, each a monster's index or kNoMonster, and their progress by MonsterID.
  static inline std::vector<int> monstersInHome;
  static inline std::vector<MonsterPlayerData> visitedHomeMonstersLevel;

  // The connect window is offered at the first check of the process, or never.
  static inline bool connectFBPopUpShown = false;

  // By slot. A monster that is still loading is null.
  std::array<Ref<Monster>, Constants::MAX_MONSTERS_IN_HOME> monsters;

  // The label that a touched monster shows above itself. Its parent is what shows and hides.
  Ref<Text> monsterInfoText;
  Ref<Node> uiCanvas;
  Ref<Text> profileNameText;
  Ref<ProfilePicController> profilePicController;
  // These two exist in the own home only.
  Ref<Button> monstersButton;
  Ref<CooldownFillController> feedButtonController;

 private:
  using Gains = std::array<PendingChange, Constants::MAX_MONSTERS_IN_HOME>;

  void Awake() override;
  void Start() override;

  void ShowOwner();
  void OnMonsterLoaded(size_t slot, Node& node);
  void GoToGarden();
  Routine WaitForPopup();

  // home_feeding.cpp
  void RequestFeed();
  void FeedMonsters();
  Routine ServeFood(Ref<Monster> monster);
  Routine WaitForFeedTask(AnyTask saveTask, ItemsProduced itemsProduced, Gains gains);

  // What each slot holds or is loading.
  std::vector<int> placed_ = std::vector<int>(Constants::MAX_MONSTERS_IN_HOME, kNoMonster);
};

}  // namespace yumblet

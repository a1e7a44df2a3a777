#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/task.h"
#include "engine/scene/component.h"
#include "game/core/constants.h"
#include "game/economy/currency_types.h"
#include "game/economy/pending_change.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

class AlienController;
class CatchReward;
class ClawController;
class ClawPanelController;
class FollowCamera;
class GardenBanner;
class GardenTutorialController;
class GardenView;
class Image;
class Monster;
class ObstaclesGenerator;
class PanelController;
class ParticleSystem;
class ProfilePicController;
class StruggleInfo;
class Text;
class UpgradesController;

// Every attempt has a freshly loaded scene, so the state never returns to Idle.
enum class GardenGameState { Idle, Starting, Started, Succeed, Failed };

// Runs the garden scene, from the node tagged "GameController". Its code is spread over the files of scene/.
class GardenSceneController : public Component {
 public:
  // The player id of the built-in neighbour.
  static constexpr std::string_view kAlienId = "_alien";

  // The running garden's controller, or null in another scene.
  static GardenSceneController* Find();
  static bool IsVisitingAlien() { return isVisiting && visitedPlayerId == kAlienId; }
  // Whether that slot's monster has been caught in the garden shown.
  static bool IsCaught(int slotIdx);
  // Goes on from a visited garden to the home of the same player.
  static void VisitOwnersHome();

  // "claw_trigger", "respawn", "machines", "log", "social", "back", "home" or "booster_slide".
  void OnButtonClick(std::string_view btnName);
  // Works out whether anything is left to catch, and shows the catch button to match.
  void RefreshClawTriggerButton();
  // Shows `monsterInfoText` at that place of the world, moved sideways to stay on the screen.
  void ShowInfoLabel(std::string text, Vec2 position);
  void HideInfoLabel();

  // The attempt.
  void ShowCountdownText(int count);
  void ShowBigText(std::string text, bool showStar);
  // For the monster that has passed the finish line: saves the catch, takes the monster away and pays the catch out.
  void CatchMonster(Monster& monster);
  // The monster is the one that left the claw last, if any did.
  void OnLevelFailed(Monster* lastGrabbedMonster);
  void RestartLevel(bool justFailed);

  // The own garden's monsters. `usePredefinedSet` is 0 for a random set, 1 for the first garden's and 2 for the second.
  void Respawn(bool paidRespawn, int usePredefinedSet = 0);
  // Gives one caught slot a new monster.
  void RespawnOne();
  void CreatePowdersParticle();

  // The player can afford `shardsNeeded`, which is by ShardType.
  void UpgradeMachine(int idx, std::vector<int> shardsNeeded);

  // The garden that is shown. A visit fills these in before its scene is made; in the own garden the lists and the
  // feather are copies of the player's, which the scene keeps up to date.
  static inline bool isVisiting = false;
  // The visited garden's owner has been away for so long that it is empty.
  static inline bool isInactive = false;
  static inline bool isNeighbour = false;
  static inline std::string visitedPlayerId;
  static inline std::string visitedPlayerName;
  static inline int visitedPlayerLevel = 0;
  static inline int visitedPlayerTotalExp = 0;
  static inline std::string visitedPlayerFbId;
  // When the visit's data were read.
  static inline DateTime visitedDate;
  static inline std::vector<int> monstersInGarden;
  static inline std::vector<std::string> monstersInGardenIds;
  static inline std::vector<int> machinesLevel;
  static inline int activePowder = 0;
  static inline int activePowderCount = 0;

  // What one scene leaves for the next.
  static inline bool hasJustFailed = false;
  static inline int sessionConsecutiveFailCount = 0;
  static inline int lastFailGrabbedMonsterRarity = 0;
  static inline bool skipUnlistenVisitedGardenLogOnDisable = false;
  // The player had no garden before this scene.
  static inline bool isFirstMonstersJustGenerated = false;

  GardenGameState gameState = GardenGameState::Idle;
  int availableStages = Constants::TOTAL_STAGES_IN_GARDEN;
  // Half the height of the view while nothing is zoomed.
  float normalCamOrthographicSize = Constants::SCREEN_VERTICAL_EDGE;
  // A monster has escaped with its tease in this attempt.
  bool teased = false;
  // Set once the attempt's claw has loaded.
  Ref<ClawController> clawController;
  // By slot.
  std::array<Ref<Node>, Constants::TOTAL_MONSTERS_IN_GARDEN> monstersGOs;

  Event<> OnMonsterCaughtAction;
  Event<> OnRemoveFirefliesAction;

  // The scene's world. The follow cameras are switched on and off with their nodes.
  Ref<GardenView> view;
  Ref<FollowCamera> vCam;
  Ref<FollowCamera> vCamZoomed;
  Ref<ParticleSystem> zoomPS;
  Ref<ParticleSystem> gotSpiritPS;
  Ref<ParticleSystem> upgradePS;
  Ref<StruggleInfo> struggleInfo;
  Ref<ObstaclesGenerator> obstaclesGenerator;
  Ref<Node> targetLine;
  Ref<Node> warningSign;
  // Its parent is what shows and hides.
  Ref<Text> monsterInfoText;
  Ref<GardenBanner> countdown;
  Ref<GardenBanner> bigText;
  std::vector<Ref<UpgradesController>> upgradesControllers;

  // The scene's interface.
  Ref<Node> uiCanvas;
  Ref<Node> precatchUIPanel;
  Ref<Node> clawTriggerButton;
  Ref<Image> clawTriggerIcon;
  Ref<Node> clawControlPanelController;
  Ref<ClawPanelController> clawPanelController;
  Ref<PanelController> stageInfoPanelController;
  Ref<Text> stageInfoText;
  Ref<Node> catchPanel;
  Ref<Node> helpPanel;
  Ref<Node> logButton;
  Ref<Node> machinesButton;
  Ref<Node> respawnButton;
  Ref<Node> backButton;
  Ref<Node> neighbourButtons;
  Ref<Node> gardenInfoPanel;
  Ref<Text> monstersLeftText;
  Ref<Node> respawnInfo;
  Ref<Node> inactiveInfo;
  Ref<Node> profilePanel;
  Ref<Text> visitedLevelText;
  Ref<Text> visitedProfileNameText;
  Ref<Text> friendTotalExpText;
  Ref<ProfilePicController> profilePicController;

 private:
  // The battery that an attempt in the garden shown costs.
  static ItemsSubType Battery() { return isVisiting ? ItemsSubType::HelpToken : ItemsSubType::CatchToken; }
  // A slot's place in PlayerData::alienMons.
  static int AlienBit(int slot) { return 1 << (slot + 1); }

  // garden_scene_controller.cpp
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ListenToTheGame();
  void OnSceneBeginLoad();
  Routine ReloadIfIdle();
  static void MirrorOwnGarden();
  void ShowOwner();
  void SetMenuButtonState();
  void SetCatchIcon(const char* spriteName);

  // garden_attempt.cpp
  static bool HasBattery();
  static bool CanPlayPrizeMachine();
  void OnCatchButton();
  ItemsSubType SelectedClaw() const;
  bool ChooseClaw();
  static void OfferBatteries();
  void StartGame();
  void LoadClaw();
  Routine WaitUntilReady();

  // garden_catch.cpp
  static void QueueEmptiedSlot(const Monster& monster);
  Routine CompleteCatch(Ref<Monster> monster, CatchReward reward, AnyTask savedAndLogged);
  Routine TakeAway(Ref<Monster> monster);
  void OnMonsterCaught(MonsterID id, bool alreadyMaxExp);
  std::string_view ClawName() const;

  // garden_respawn.cpp
  int RespawnPrice() const;
  static bool IsDailyRespawnDue();
  Routine WatchForMidnight();
  void AutoRespawnCooldownReached();
  void ShowRespawnConfirmation(bool anyMonsters);
  void RespawnTapConfirmed();
  void SaveAndSpawn();
  void OnRewardedAdGrantedSpawnMonster();

  // garden_delivery.cpp
  std::vector<int> SlotsLeft() const;
  static bool IsNewHere(int slot);
  void SpawnMonsters();
  Routine SpawnMonstersReady(std::vector<int> slots);
  Routine CallAlien();
  Routine Deliver(int slot);
  Routine SendAlienAway();
  void SpawnMonster(int spawnIdx, bool showAnim);

  // garden_tutorials.cpp
  void CatchReady();
  void OnTutorialAction(const std::string& action);

  // garden_offers.cpp
  Routine ShowPopups();
  void ShowFirstOffer();
  void OfferSpawnVideo();
  static void OfferFirefliesVideo();
  static void OnRewardedAdGrantedRemoveFireflies();
  void HintAtUpgrade();

  // garden_upgrade.cpp
  Routine UpgradeMachineCor(int idx, std::vector<int> shardsNeeded);
  Routine ShowUpgrade(int idx, int level);

  // Something can be caught here.
  bool anyMonsters_ = false;
  // Gold stands for the normal claw.
  ItemsSubType chosenClaw_ = ItemsSubType::Gold;
  AnyTask saveStartGameTask_;
  std::vector<PendingChange> attemptCosts_;
  // The save of new monsters, until the first of them has been delivered.
  std::optional<AnyTask> saveSpawnMonstersTask_;
  PendingChange respawnCost_;
  Ref<AlienController> alienController_;
  Ref<Node> powderParticle_;
  Ref<GardenTutorialController> moveTutorialController_;
};

}  // namespace yumblet

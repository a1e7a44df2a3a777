// Setting the scene up, and its buttons.

#include "game/garden/garden_scene_controller.h"

#include <algorithm>

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/shop/w_shop.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "game/garden/scene/garden_view.h"
#include "game/garden/scene/monster_sets.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/monster.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/social/public_data_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

// On a visit the information panel takes the respawn button's room, and the log button may take the catch button's.
constexpr Vec2 kOwnInfoPanelAt{-114.5F, -70};
// ShowOwner picks between the two panel positions by isVisiting, and this one moves the panel
// sideways only.
constexpr Vec2 kVisitInfoPanelAt{-41, -70};
// Used by RefreshClawTriggerButton on a visit with nothing to catch, when the catch button is
// hidden.
constexpr Vec2 kLoneLogButtonAt{6, 75};
// The furthest that an information label may stand from the middle of the world, to the left or
// right.
constexpr float kInfoLabelReach = 2.1924915F;

bool IsDuring(std::initializer_list<std::string_view> tutorials) {
  return std::ranges::count(tutorials, Core::Instance().tutorialManager->currentTutorialId) > 0;
}

// These tutorials lead the player somewhere else.
bool IsBeingLedAway() { return IsDuring({"free_feathers", "visit_neighbor", "visit_completed"}); }

}  // namespace

// Gives null when no node carries the tag, as outside a garden scene, so the result needs a check
// before use.
GardenSceneController* GardenSceneController::Find() {
  const Node* const node = Scenes::FindWithTag("GameController");
  return node ? node->Get<GardenSceneController>() : nullptr;
}

// isVisiting and the visited player's fields must be set before the scene loads, as nearly every
// step here reads them. An empty id in slot 0 marks a garden that has had no set yet. That is
// noted now, because Start acts on it and a respawn fills the ids.
void GardenSceneController::Awake() {
  isFirstMonstersJustGenerated = playerData.monstersInGardenIds.at(0).empty();
  // The owner's level decides what is open, so a visitor sees as many stages as the visited player
  // has, whatever their own level.
  availableStages = Stages::UnlockedAt(isVisiting ? visitedPlayerLevel : playerData.playerLevel);
  if (isVisiting) isNeighbour = IsVisitingAlien() || playerData.neighbours.contains(visitedPlayerId);
  MirrorOwnGarden();
  ShowOwner();

  // This count outlives the scene, so whatever an earlier garden left in it has to be cleared.
  Monster::totalColliderEnteringTargetLine = 0;
  targetLine->SetActive(false);
  warningSign->SetActive(false);
  // The saved flag speaks of the player's own garden, so a visit must not play the reveal. The
  // view clears the flag itself once the mist has moved.
  view->Open(availableStages, !isVisiting && LocalSaveManager::localData.justUnlockedStage);
  ListenToTheGame();
  Sound::PlayMusic("garden");
}

void GardenSceneController::Start() {
  SetMenuButtonState();
  precatchUIPanel->SetActive(TutorialManager::isCaughtThirdMonster);
  logButton->SetActive(!IsVisitingAlien());

  // At most one of these branches runs. A daily respawn that is due goes before the tutorial set,
  // and the stored monsters are spawned only when neither applies. An inactive garden gets no
  // monsters from the last branch.
  if (IsDailyRespawnDue()) {
    Respawn(false);
  } else if (isFirstMonstersJustGenerated && !isVisiting) {
    Respawn(false, MonsterSets::kTutorialSet);
  } else if (!isInactive) {
    SpawnMonsters();
  }
  RefreshClawTriggerButton();
  CreatePowdersParticle();
  StartRoutine(WatchForMidnight());
}

// A scale of 0 is a pause, such as the one set by the pause_game step, and is left as it is.
void GardenSceneController::OnDestroy() {
  // The back key can end a visit in the middle of a lift.
  if (Time::scale > 0) Time::SetSlowMotion(1);
}

void GardenSceneController::ListenToTheGame() {
  Core& core = Core::Instance();
  // Both log events lead to the same reload, and each checks isVisiting, so only news about the
  // kind of garden on show restarts the scene.
  Listen(PublicDataHandler::Instance().OnGardenLogUpdated, [this] {
    if (!isVisiting) StartRoutine(ReloadIfIdle());
  });
  Listen(PublicDataHandler::Instance().OnVisitedGardenLogUpdated, [this] {
    if (IsDevelopmentBuild()) Log::Info("OnVisitedGardenLogUpdated!");
    if (isVisiting) StartRoutine(ReloadIfIdle());
  });
  Listen(core.OnSceneBeginLoad, [this] { OnSceneBeginLoad(); });
  Listen(core.tutorialManager->OnTutorialAction, [this](const std::string& action) { OnTutorialAction(action); });
  // The menu button was hidden for the reveal. The view drops its revealing flag before it raises
  // this event, so the same method now shows the button.
  Listen(view->OnRevealed, [this] {
    if (!alienController_) SetMenuButtonState();
  });
  Listen(WShop::OnBatteriesBought, [this] { RefreshClawTriggerButton(); });
  // The scene works from copies of the feather's fields, so a choice made in the shop has to be
  // copied over before it counts here.
  Listen(WShop::OnFeatherChosen, MirrorOwnGarden);
  Listen(WShop::OnFeatherBought, [this] { CreatePowdersParticle(); });
}

// The scene plays on while the curtain falls, when the statics may already describe another garden. So nothing more may
// be caught, delivered or offered here. What has been saved settles by itself.
void GardenSceneController::OnSceneBeginLoad() {
  // This also ends the waits in ReloadIfIdle and WatchForMidnight, which could otherwise act on a
  // scene that is on its way out.
  StopAllRoutines();
  if (gameState == GardenGameState::Started) gameState = GardenGameState::Failed;
  // The flag is good for one load: it is read and cleared in the same step. When it was set, the
  // subscription to the visited garden's log survives this change of scene, and the next load ends
  // it as usual.
  if (!std::exchange(skipUnlistenVisitedGardenLogOnDisable, false)) {
    PublicDataHandler::Instance().UnlistenVisitedGardenLog();
  }
}

// News that comes while the curtain rises would otherwise be lost on this scene.
Routine GardenSceneController::ReloadIfIdle() {
  // The state is looked at after the wait, since an attempt may have begun meanwhile. News that
  // arrives during an attempt does not restart the level.
  co_await Until([] { return !Core::Instance().isLoadingScene; });
  if (gameState == GardenGameState::Idle) RestartLevel(false);
}

// On a visit these same fields hold the neighbour's garden, and copying would overwrite it with
// the player's own. Call this after each change to the player's machines, monsters or feather that
// the scene should notice.
void GardenSceneController::MirrorOwnGarden() {
  if (isVisiting) return;
  monstersInGarden = playerData.monstersInGarden;
  monstersInGardenIds = playerData.monstersInGardenIds;
  machinesLevel = playerData.machinesLevel;
  activePowder = playerData.activePowder;
  activePowderCount = playerData.activePowderCount;
}

void GardenSceneController::ShowOwner() {
  for (const Ref<Node> own : {machinesButton, respawnButton, catchPanel}) own->SetActive(!isVisiting);
  for (const Ref<Node> visit : {profilePanel, helpPanel, backButton}) visit->SetActive(isVisiting);
  // The built-in neighbour has nothing but a garden.
  neighbourButtons->SetActive(isVisiting && !IsVisitingAlien());
  gardenInfoPanel->position = isVisiting ? kVisitInfoPanelAt : kOwnInfoPanelAt;
  if (!isVisiting) return;

  visitedLevelText->text = std::to_string(visitedPlayerLevel);
  friendTotalExpText->text = std::to_string(visitedPlayerTotalExp);
  visitedProfileNameText->text = Text::Literal(visitedPlayerName);
  // Without an id, the picture stays as the scene was built.
  if (!visitedPlayerFbId.empty()) profilePicController->SetPicWithId(visitedPlayerFbId);
}

// Settles three separate things: whether the button is seen, whether it can be pressed, and which
// menu it opens. With the third monster caught but no respawn pressed and no prizes set, the
// player's own garden gets a disabled button in the PrizeTutorial state. It runs again after a
// reveal, so it has to show the button before it may hide it.
void GardenSceneController::SetMenuButtonState() {
  MenuController& menu = *Core::Instance().menuController;
  menu.ShowMenuButton();
  if (view->IsRevealing()) menu.HideMenuButton();

  // The respawn flag wins when both are set. When neither is, the button stays enabled or disabled
  // as it was.
  if (TutorialManager::isFirstRespawnPressed) {
    menu.EnableMenuButton();
  } else if (TutorialManager::isCaughtThirdMonster) {
    menu.DisableMenuButton();
  }

  if (isVisiting) {
    menu.SetState(MenuState::GardenFriend);
  } else if (!TutorialManager::isCaughtThirdMonster) {
    menu.SetState(MenuState::OnlySettings);
  } else {
    menu.SetState(TutorialManager::isFirstPrizesSet ? MenuState::GardenSelf : MenuState::PrizeTutorial);
  }
}

// There are three records of catches: a bit mask for the built-in neighbour, the own garden's
// rules, and the visited garden's log. The log is matched by the slot's id and not its number, so
// a slot that got a new monster, and with it a new id, counts as uncaught although older entries
// name the same place.
bool GardenSceneController::IsCaught(int slotIdx) {
  if (IsVisitingAlien()) return (playerData.alienMons & AlienBit(slotIdx)) != 0;
  if (!isVisiting) return MonsterRules::IsCaughtInOwnGarden(slotIdx);
  const std::vector<GardenLogData>& log = PublicDataHandler::Instance().visitedGardenLogs;
  return std::ranges::count(log, monstersInGardenIds.at(slotIdx), &GardenLogData::slotId) > 0;
}

void GardenSceneController::RefreshClawTriggerButton() {
  // A visitor who is no neighbour may look but not catch, which counts here the same as an empty
  // garden.
  anyMonsters_ = !isInactive && (!isVisiting || isNeighbour) && !SlotsLeft().empty();
  if (anyMonsters_) {
    SetCatchIcon("catch_icon");
  } else if (isVisiting) {
    clawTriggerButton->SetActive(false);
    clawPanelController->GetNode().SetActive(false);
    logButton->position = kLoneLogButtonAt;
    // Exactly one of the two texts is shown, depending on whether the garden is inactive or merely
    // has nothing left to catch.
    respawnInfo->SetActive(!isInactive);
    inactiveInfo->SetActive(isInactive);
  }
}

void GardenSceneController::SetCatchIcon(const char* spriteName) {
  // The native size is that of the current sprite, so the sprite has to be set first.
  clawTriggerIcon->sprite = spriteName;
  clawTriggerIcon->SetNativeSize();
}

// Buttons are told apart by name, and an unknown name only plays the sound. The go_back tutorial
// step comes through here too, so it meets the same refusals as a real press.
void GardenSceneController::OnButtonClick(std::string_view btnName) {
  Core& core = Core::Instance();
  Sound::Play("pop");
  if (btnName == "claw_trigger") {
    // In this tutorial the catch waits until the super claw is chosen; with another claw selected
    // the press does nothing more.
    const bool awaitsSuperClaw = IsDuring({"free_claws"}) && SelectedClaw() != ItemsSubType::SuperClaw;
    if (!IsBeingLedAway() && !IsDuring({"upgrades"}) && !awaitsSuperClaw) OnCatchButton();
  } else if (btnName == "respawn") {
    ShowRespawnConfirmation(anyMonsters_);
  } else if (btnName == "machines") {
    if (IsBeingLedAway() || IsDuring({"respawn_monsters", "free_claws"})) return;
    core.tutorialManager->TriggerTutorial("upgrades_clicked");
    const bool scrollToLastPos = false;
    core.windowManager->ShowWindow("WMachines", scrollToLastPos);
  } else if (btnName == "log") {
    if (!IsBeingLedAway() && !IsDuring({"upgrades", "free_claws"})) core.windowManager->ShowWindow("WGardenLog");
  } else if (btnName == "social") {
    core.windowManager->ShowWindow("WSocial");
  } else if (btnName == "back") {
    if (IsDuring({"free_claws"})) return;
    // These outlive the scene, and the next garden's Awake reads them to decide whose garden it
    // shows. They must be cleared before the load starts.
    isVisiting = isInactive = false;
    core.LoadScene(SceneID::GardenScene);
  } else if (btnName == "home") {
    VisitOwnersHome();
  } else if (btnName == "booster_slide") {
    Utilities::HideTooltip();
    clawPanelController->Toggle();
  }
}

// The home scene keeps its own copy of who is being visited, and it is filled in before the visit
// is asked for.
void GardenSceneController::VisitOwnersHome() {
  HomeSceneController::visitedPlayerName = visitedPlayerName;
  HomeSceneController::visitedPlayerLevel = visitedPlayerLevel;
  HomeSceneController::visitedPlayerTotalExp = visitedPlayerTotalExp;
  HomeSceneController::visitedPlayerFbId = visitedPlayerFbId;
  Core::Instance().firebaseManager->VisitHome(visitedPlayerId);
}

void GardenSceneController::ShowInfoLabel(std::string text, Vec2 position) {
  monsterInfoText->text = std::move(text);
  Node& label = *monsterInfoText->GetNode().Parent();
  // Only the sideways position is limited: a monster at x = 3 gets its label at about 2.19, while
  // the height is kept. The text's parent is what moves, so the whole label goes along.
  label.SetWorldPosition({std::clamp(position.x, -kInfoLabelReach, kInfoLabelReach), position.y});
  label.SetActive(true);
}

void GardenSceneController::HideInfoLabel() { monsterInfoText->GetNode().Parent()->SetActive(false); }

}  // namespace yumblet

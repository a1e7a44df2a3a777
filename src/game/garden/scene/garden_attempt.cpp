// From the catch button to the claw in the player's hands.

#include "engine/audio/sound.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/input/selectable.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/follow_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/shop/w_shop.h"
#include "game/garden/claw/booster_panel_item_controller.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/obstacles_generator.h"
#include "game/garden/scene/garden_banner.h"
#include "game/garden/scene/garden_view.h"
#include "game/player/cooldown_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/player/save_wait.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// The claw that costs nothing: ChooseClaw does not ask whether the player has one, and StartGame
// does not charge for it.
constexpr ItemsSubType kNormalClaw = ItemsSubType::Gold;
constexpr Vec2 kWarningSignAt{0, 2};

bool IsGestureOnly() { return LocalSaveManager::localData.clawControlSetting == 1; }

// The first two catches are the tutorial's gift.
bool IsAttemptFree() { return !TutorialManager::isCaughtSecondMonster; }

// The world bounds of the pictures of each monster in the garden.
std::vector<Rect> PicturesOf(const std::array<Ref<Node>, Constants::TOTAL_MONSTERS_IN_GARDEN>& monsters) {
  // Empty slots, inactive monsters and monsters with no visible picture add nothing, so the result
  // can be shorter than the array, and its indices do not match the slots.
  std::vector<Rect> pictures;
  for (const Ref<Node> monster : monsters) {
    if (!monster || !monster->IsActive()) continue;
    // Starts as nothing rather than as an empty rectangle, which would pull the origin into the
    // union.
    std::optional<Rect> all;
    for (const SpriteRenderer* picture : monster->GetAllInChildren<SpriteRenderer>()) {
      if (picture->IsRunning() && picture->color.a > 0) all = all ? all->Union(picture->Bounds()) : picture->Bounds();
    }
    if (all) pictures.push_back(*all);
  }
  return pictures;
}

}  // namespace

bool GardenSceneController::HasBattery() { return Core::Instance().itemsManager->HasAmount(Battery(), 1); }

// Either a token is in hand or the refill's cooldown has run out.
bool GardenSceneController::CanPlayPrizeMachine() {
  const Core& core = Core::Instance();
  return core.itemsManager->HasAmount(ItemsSubType::PrizeToken, 1) ||
         !core.cooldownManager->IsOnCooldown(CooldownID::PrizeTokenRefill);
}

// One button with several meanings, so the order of the checks matters. Without monsters it offers
// a respawn, whatever the state. While an attempt runs, the press goes to the claw. In any other
// state but Idle it is ignored, so a second press during Starting cannot begin or charge another
// attempt.
void GardenSceneController::OnCatchButton() {
  Core::Instance().tutorialManager->TriggerTutorial("button_clicked");
  if (!anyMonsters_) return ShowRespawnConfirmation(false);
  if (gameState == GardenGameState::Started) return clawController->OnClawTriggerButtonPressed();
  if (gameState != GardenGameState::Idle) return;
  if (!HasBattery() && !IsAttemptFree()) return OfferBatteries();
  if (ChooseClaw()) StartGame();
}

ItemsSubType GardenSceneController::SelectedClaw() const {
  const Toggle* const toggle = clawPanelController->clawBoosterTG->ActiveToggle();
  return toggle ? toggle->GetNode().Get<BoosterPanelItemController>()->itemType : kNormalClaw;
}

// Stores the selection in chosenClaw_, which the cost, the claw's template and the analytics name
// are later taken from. On false it still holds the claw that is out of stock, until the next
// press chooses again.
bool GardenSceneController::ChooseClaw() {
  const Core& core = Core::Instance();
  chosenClaw_ = SelectedClaw();
  if (chosenClaw_ == kNormalClaw || core.itemsManager->HasAmount(chosenClaw_, 1)) return true;
  // Only a selected toggle can give a claw other than the normal one, so there is an active toggle
  // here. Its position is read before the selection changes below.
  core.tooltipManager->ShowTooltip({}, "Out of claws. Please choose the other one or buy more in the Shop",
                                   clawPanelController->clawBoosterTG->ActiveToggle()->GetNode().WorldPosition(),
                                   /*isWorldPosition=*/false, TooltipArrow::AUTO, 250, 60, 3);
  // So that the next press plays.
  clawPanelController->ChooseNormalClaw();
  return false;
}

void GardenSceneController::OfferBatteries() {
  const auto offer = [](std::string_view remedy, const char* button, Action go) {
    Core::Instance().windowManager->ShowConfirmationWindow(
        "No battery", fmt::format("You are out of batteries\n\nDo you want to {}", remedy), std::move(go), {}, button,
        "Close");
  };
  if (CanPlayPrizeMachine()) {
    offer("play Prize Machine to get more?", "Play", [] { Core::Instance().LoadScene(SceneID::PrizeMachineScene); });
  } else {
    offer("open the Shop to buy more?", "Shop",
          [] { WShop::OpenAt(isVisiting ? ShopItem::HelpToken : ShopItem::CatchToken); });
  }
}

// Takes the costs, clears the view and sends the camera up. The steps then follow one another:
// RiseTo completes, LoadClaw creates the claw, and WaitUntilReady opens the controls.
void GardenSceneController::StartGame() {
  gameState = GardenGameState::Starting;
  if (!IsAttemptFree()) {
    // A normal claw costs one battery, and a special one costs a battery and the claw itself. For
    // a free attempt the list stays empty.
    for (const ItemsSubType item : {Battery(), chosenClaw_}) {
      if (item == kNormalClaw) continue;
      attemptCosts_.push_back(PendingChange::Cost(AcquisitionKind::Soft, TransactionContext::CatchAttempt, item, 1));
    }
    // The save starts now and is awaited only in WaitUntilReady, so that the camera's rise and the
    // claw's loading cover most of the wait.
    saveStartGameTask_ = SaveManager::SaveToFirebaseAllQueued({.blockInput = true});
  }

  precatchUIPanel->SetActive(false);
  clawTriggerButton->SetActive(false);
  Core::Instance().menuController->HideMenuButton();
  HideInfoLabel();
  // Destroyed and not just hidden, so for the rest of this scene nothing may rely on these panels
  // when the player steers by gestures.
  if (IsGestureOnly()) {
    catchPanel->Destroy();
    helpPanel->Destroy();
  }
  for (const Ref<Node> monster : monstersGOs) {
    if (monster) monster->Get<Selectable>()->SetEnabled(false);
  }
  view->RiseTo(struggleInfo->GetNode().WorldPosition().y).OnComplete([this] { LoadClaw(); });
}

void GardenSceneController::LoadClaw() {
  const std::string key = chosenClaw_ == kNormalClaw ? "claw_normal" : ItemsManager::GetTextureNameByType(chosenClaw_);
  // The claw arrives in a callback, and clawController is set only there. Code that can run
  // earlier has to allow for its absence.
  InstantiateAsync(key, nullptr, [this](Node& claw) {
    claw.position = {0, ClawController::kStartHeight};
    clawController = claw.Get<ClawController>();
    // Sets the camera's size and also remembers it, because CatchMonster brings the view back to
    // this value after a close-up.
    normalCamOrthographicSize = vCam->orthographicSize = GardenView::HoverHalfHeight(PicturesOf(monstersGOs));
    // Both cameras get their target and limits before the first one is switched on.
    for (const Ref<FollowCamera> camera : {vCam, vCamZoomed}) {
      camera->follow = clawController->connector;
      camera->confiner = view->Confiner();
    }
    vCam->GetNode().SetActive(true);
    StartRoutine(WaitUntilReady());
  });
}

Routine GardenSceneController::WaitUntilReady() {
  co_await Seconds(1);
  co_await SavedBehindSpinner(saveStartGameTask_);
  // The costs are settled only once the save has been waited for, and the game is then saved again
  // if there were any.
  for (const PendingChange& cost : attemptCosts_) cost.Settle();
  if (!attemptCosts_.empty()) SaveManager::SaveGame();

  // From here on OnCatchButton passes presses to the claw, so the state changes only after the
  // claw exists and the costs are settled.
  gameState = GardenGameState::Started;
  clawControlPanelController->SetActive(!IsGestureOnly());
  clawTriggerButton->SetActive(!IsGestureOnly());
  SetCatchIcon("drop_icon");
  warningSign->SetParent(&clawController->holderRB->GetNode());
  // Counted from the claw's holder, so it is set after the sign has its new parent.
  warningSign->position = kWarningSignAt;
  obstaclesGenerator->GenerateEnergies();
  Core::Instance().tutorialManager->TriggerTutorial("claw_loaded");
}

void GardenSceneController::ShowCountdownText(int count) {
  Sound::Play("timeout_countdown");
  countdown->Show(std::to_string(count));
}

void GardenSceneController::ShowBigText(std::string text, bool showStar) {
  // The countdown goes first, so that its last number does not share the view with the new text.
  countdown->Hide();
  bigText->Show(std::move(text), showStar);
}

}  // namespace yumblet

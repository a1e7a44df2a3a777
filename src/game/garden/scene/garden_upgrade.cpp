// The show round a machine's upgrade.

#include <map>

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "game/core/core.h"
#include "game/economy/balances.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machines/upgrades_controller.h"
#include "game/garden/machines/w_machines.h"
#include "game/garden/scene/garden_view.h"
#include "game/player/save_queue.h"
#include "game/player/save_wait.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// The stage from which each machine is seen best.
constexpr std::array kMachineViews = {0, 2, 3};
// Used twice, for the old level and for the new, so a show lasts 3 seconds, or 3.5 when the camera
// has to move first.
constexpr float kShowSeconds = 1.5F;
// The levels that bring a new look, with the machine's animation of that change.
const std::map<int, int> kLookChanges = {{1, 0}, {6, 1}, {11, 2}};

}  // namespace

void GardenSceneController::UpgradeMachine(int idx, std::vector<int> shardsNeeded) {
  Core::Instance().tutorialManager->TriggerTutorial("upgrade_clicked");
  StartRoutine(UpgradeMachineCor(idx, std::move(shardsNeeded)));
}

// The new level counts in memory and starts saving at once, while the shards stay pending until
// the show and the save are over. The list is taken by value because the routine lives on after
// its caller has returned.
Routine GardenSceneController::UpgradeMachineCor(int idx, std::vector<int> shardsNeeded) {
  Core& core = Core::Instance();
  std::vector<PendingChange> runes;
  runes.reserve(shardsNeeded.size());
  // The position in the list is the colour: the first count is paid in ShardAt(0), the second in
  // ShardAt(1), and so on.
  for (int colour = 0; const int count : shardsNeeded) {
    runes.push_back(
        PendingChange::Cost(AcquisitionKind::Soft, TransactionContext::Upgrade, Balances::ShardAt(colour++), count));
  }
  const int level = ++SaveManager::playerData.machinesLevel.at(idx);
  // The scene reads its own copy of the levels, which would otherwise still hold the old one.
  MirrorOwnGarden();
  SaveManager::AddToSaveQueueMachinesLevel();
  // Not awaited here, so the save runs behind the show. Only what is left of it afterwards is
  // waited for.
  const AnyTask save = SaveManager::SaveToFirebaseAllQueued({.blockInput = true});
  core.windowManager->CloseActiveWindow(/*useAnim=*/false);

  co_await ShowUpgrade(idx, level);
  co_await SavedBehindSpinner(save);
  HideInfoLabel();
  // The player may have moved on during the show.
  if (gameState == GardenGameState::Idle && !core.windowManager->currentActiveWindow() && !core.isLoadingScene) {
    const bool scrollToLastPos = true;
    core.windowManager->ShowWindow("WMachines", scrollToLastPos);
    // Keeps input blocked for the half second after the window opens, and lets go at the end of
    // this block.
    const Hold block = core.blockInput.Take();
    co_await Seconds(0.5F);
  }

  // The costs are settled whether or not the window was reopened. The refresh below comes later,
  // so that an open window is redrawn with the shards already paid.
  for (const PendingChange& cost : runes) cost.Settle();
  SaveManager::SaveGame();
  WMachines::RefreshIfOpen();
  core.notificationsManager->UpdateNotification(NotificationID::UpgradesButton);
  core.analyticsManager->UpgradeMachine(idx, level);
}

Routine GardenSceneController::ShowUpgrade(int idx, int level) {
  if (view->CurrentStage() != kMachineViews.at(idx)) {
    view->ViewStage(kMachineViews.at(idx));
    // As long as the camera's move in ViewStage takes, so the effects start with the machine in
    // view.
    co_await Seconds(0.5F);
  }

  const Ref<UpgradesController> machine = upgradesControllers.at(idx);
  // The look changes at levels 1, 6 and 11 only, and the machine shows the change.
  if (const auto change = kLookChanges.find(level); change != kLookChanges.end()) machine->PlayAnim(change->second);
  // One particle system serves all the machines, so it is moved to this one before it plays.
  upgradePS->GetNode().position = machine->GetNode().WorldPosition();
  upgradePS->Play();
  Sound::Play("upgrade_particle");
  // The old level is shown first and the new one after the effects. Going from 5 to 6, the label
  // reads 5 while the machine plays animation 1, then 6.
  machine->ShowInfo(level - 1);
  co_await Seconds(kShowSeconds);

  upgradePS->StopEmitting();
  Sound::Play("upgrade_succeed");
  machine->ShowInfo(level);
  co_await Seconds(kShowSeconds);
}

}  // namespace yumblet

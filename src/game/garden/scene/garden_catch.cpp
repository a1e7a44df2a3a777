// The two ends of an attempt.

#include "base/build_info.h"
#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/core/game_text_utilities.h"
#include "game/core/time_manager.h"
#include "game/data/tips_data.h"
#include "game/garden/catch_reward.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/finish_container.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/monsters/monster.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/player/save_wait.h"
#include "game/services/analytics_manager.h"
#include "game/social/public_data_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using LocalSaveManager::localData;

// Called at both ends of an attempt, caught or failed, so each finished attempt uses up one. At 0
// it stops counting and does not write to disk.
void UseUpAttemptWithoutFireflies() {
  if (localData.hideFirefliesCount <= 0) return;
  --localData.hideFirefliesCount;
  LocalSaveManager::SaveToDisk();
}

// Moves on only from step 1, so later catches neither repeat the step nor write to disk again.
void MakeRatingPromptDue() {
  if (localData.triggerReviewStep != 1) return;
  if (IsDevelopmentBuild()) Log::Info("TRIGGER POPUP REVIEW STEP 2!");
  localData.triggerReviewStep = 2;
  LocalSaveManager::SaveToDisk();
}

}  // namespace

// Ends the attempt in two strands: the save is started at once, while CompleteCatch plays the
// monster's departure and then waits for it.
void GardenSceneController::CatchMonster(Monster& monster) {
  monster.slowMoSound.Stop();
  monster.animator->Play("idle");
  Sound::Play("got_monster");
  Animate(vCam).Field(vCam->orthographicSize, normalCamOrthographicSize, 0.3F);
  gameState = GardenGameState::Succeed;
  ShowBigText("Caught!", true);
  OnMonsterCaughtAction();

  // The reward and the emptied slot are both queued before the save is started, so that one save
  // carries them together. Anything queued below it would not be part of that call.
  CatchReward reward = CatchReward::Queue(monster.id);
  QueueEmptiedSlot(monster);
  const AnyTask save = SaveManager::SaveToFirebaseAllQueued({.blockInput = true});
  StartRoutine(CompleteCatch(monster, std::move(reward), PublicDataHandler::Instance().TakeInCatchWhenSaved(save)));
}

// The built-in neighbour's garden has no log: the player's own state says what has been caught there.
void GardenSceneController::QueueEmptiedSlot(const Monster& monster) {
  if (IsVisitingAlien()) {
    // The bit is added to the mask in the player's data and the whole new mask is queued, so slots
    // that were emptied earlier stay marked.
    SaveManager::AddToSaveQueue("alienMons", SaveManager::playerData.alienMons |= AlienBit(monster.spawnIdx));
  } else {
    PublicDataHandler::Instance().AddToSaveQueueGardenLog(
        static_cast<int>(monster.id), monstersInGardenIds.at(monster.spawnIdx), isVisiting ? visitedPlayerId : "");
  }
}

Routine GardenSceneController::CompleteCatch(Ref<Monster> monster, CatchReward reward, AnyTask savedAndLogged) {
  // Copied first, so that the window after the long waits below does not depend on the monster
  // still being there.
  const MonsterID id = monster->id;
  co_await TakeAway(monster);
  co_await SavedBehindSpinner(savedAndLogged);
  // The reward is settled after the save has been awaited, and before the window that tells of it
  // opens.
  reward.Settle();
  SaveManager::SaveGame();
  OnMonsterCaught(id, reward.IsRefund());
}

// Takes about 5 seconds: 1 for the container to fly in, 2 for the monster to drop and 2 for the
// flight away.
Routine GardenSceneController::TakeAway(Ref<Monster> monster) {
  const Ref<Rigidbody> body = monster->rb;
  // Normal time and no extra force come first, so that the slow motion and pull of the struggle do
  // not carry over into this sequence.
  monster->ResetTimeScale();
  body->constantForce = Vec2(0);
  co_await NextFrame();

  // A static body hangs still, so the container can aim at its x and find it there when it is let
  // go.
  body->type = BodyType::Static;
  Node& containerNode = Templates::Instantiate("finish_container");
  containerNode.name = "Finish Container";
  const Ref<FinishContainer> container = containerNode.Get<FinishContainer>();
  container->FlyIn(body->Position().x);
  clawController->StopClaw();
  co_await Seconds(1);

  body->type = BodyType::Dynamic;
  // The joint is there only in some catches, and it is reversed while the claw still holds the
  // monster.
  if (clawController->rigidHingeJointOnLift) clawController->ReverseRigidHingeJoint();
  clawController->Release();
  co_await Seconds(2);

  container->FlyOff(body);
  co_await Seconds(2);
}

void GardenSceneController::OnMonsterCaught(MonsterID id, bool alreadyMaxExp) {
  const Core& core = Core::Instance();
  clawControlPanelController->SetActive(false);
  core.windowManager->ShowWindow("WMonsterCaught", WMonsterCaughtData{.id = id, .alreadyMaxExp = alreadyMaxExp});
  MakeRatingPromptDue();
  TutorialManager::RefreshTutorialState();
  UseUpAttemptWithoutFireflies();
  sessionConsecutiveFailCount = 0;
  core.analyticsManager->CatchSucceed(NameOf(id), ClawName(), isVisiting);
}

// The monster may be null when nothing was grabbed. The rarity kept from an earlier failure then
// stays as it was, and the analytics report "Nothing".
void GardenSceneController::OnLevelFailed(Monster* lastGrabbedMonster) {
  const Core& core = Core::Instance();
  gameState = GardenGameState::Failed;
  clawControlPanelController->SetActive(false);
  Sound::Play(teased ? "failed_tease" : "failed");
  const std::string tip = GameTextUtilities::ReplaceVariables(Random().Pick(TipsData::Instance().Rows)._Tips);
  // The notice leads with what went wrong, which the player may have missed in the moment.
  const std::string_view reason = clawController ? clawController->FailureReason() : "";
  core.windowManager->ShowInfo(
      fmt::format("<color=\"red\">{}</color>\n\nOops! Better luck next time!\n\n\n<color=\"orange\">Tips: {}</color>",
                  reason, tip),
      "Failed",
      /*useAnim=*/true, WhileAlive([this] { RestartLevel(true); }));

  UseUpAttemptWithoutFireflies();
  ++sessionConsecutiveFailCount;
  if (lastGrabbedMonster) lastFailGrabbedMonsterRarity = static_cast<int>(Monster::GetRarity(lastGrabbedMonster->id));
  core.tutorialManager->HideTutorial();
  core.tutorialManager->EndTutorial(false);
  core.analyticsManager->CatchFailed(lastGrabbedMonster ? NameOf(lastGrabbedMonster->id) : "Nothing", ClawName(),
                                     isVisiting);
}

std::string_view GardenSceneController::ClawName() const {
  return chosenClaw_ == ItemsSubType::Gold ? "Normal" : NameOf(chosenClaw_);
}

void GardenSceneController::RestartLevel(bool justFailed) {
  Core& core = Core::Instance();
  // Set before the early returns, so the failure is remembered whichever way the garden comes
  // back.
  hasJustFailed = justFailed;
  if (core.isLoadingScene) return;
  // A visited garden is fetched anew once the server's date has changed: after a visit that began
  // at 23:50, a restart at 00:05 goes through VisitGarden rather than reloading the scene.
  if (isVisiting && visitedDate.Date() != core.timeManager->serverTime.Date()) {
    return core.firebaseManager->VisitGarden(visitedPlayerId);
  }
  // Reloading the same visited garden keeps its log listener through the scene's disabling. The
  // player's own garden clears the flag.
  skipUnlistenVisitedGardenLogOnDisable = isVisiting;
  core.LoadScene(SceneID::GardenScene);
}

}  // namespace yumblet

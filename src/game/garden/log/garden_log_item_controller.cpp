/*
 * Fills one row of the log from its own copy of an entry and carries a claim on it through to the
 * end. The text needs the catcher's profile, so Init either shows the catch at once or leaves the
 * row waiting for the profile event, and both paths end in ShowCatch. A claim first queues the
 * reward and the log change, then sends the queue. The reward window, the settling and the mark in
 * the local cache follow in the completion callback.
 */
#include "game/garden/log/garden_log_item_controller.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/garden/catch_reward.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/monsters/monster_rules.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"
#include "game/social/public_data_handler.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr Color kOthersCatchColor = Color::Hex(0xcefffe);
constexpr float kDotInterval = 0.5F;
constexpr size_t kMostDots = 3;

MonsterID MonsterOf(const GardenLogData& entry) { return static_cast<MonsterID>(entry.monsterId); }

// The entry may have been pushed out of the cache while the window was open.
void MarkClaimed(int64_t timestamp) {
  std::vector<GardenLogData>& log = LocalSaveManager::localData.gardenLogs;
  // The timestamp is the entry's key here; if two entries shared one, the first in the log would
  // be marked.
  const auto entry = std::ranges::find(log, timestamp, &GardenLogData::timestamp);
  if (entry == log.end()) return;
  entry->claimed = true;
  LocalSaveManager::SaveToDisk();
}

// The cached entry is marked here and not at the click, so it stays unclaimed in the cache until
// this callback runs.
void CompleteClaim(const GardenLogData& entry, const CatchReward& reward) {
  const Core& core = Core::Instance();
  core.windowManager->ShowWindow(
      "WMonsterCaught",
      WMonsterCaughtData{.id = MonsterOf(entry), .alreadyMaxExp = reward.IsRefund(), .isClaimMonster = true});
  reward.Settle();
  MarkClaimed(entry.timestamp);
  core.notificationsManager->UpdateNotification(NotificationID::GardenLogButton);
  core.analyticsManager->LogEvent("claim_monster", "monster_id", std::string(NameOf(MonsterOf(entry))));
}

}  // namespace

void GardenLogItemController::Init(const GardenLogData& logData) {
  logData_ = logData;
  bgImg->color = logData.rodozaz == Core::Instance().firebaseManager->UserId() ? kWhite : kOthersCatchColor;
  const auto* const catcher = PublicDataHandler::Instance().GetPlayerProfileFromId(logData.rodozaz, /*autoFetch=*/true);
  catcher ? ShowCatch(*catcher) : WaitForCatcher();
}

void GardenLogItemController::ShowCatch(const PlayerProfile& catcher) {
  descriptionText->text = fmt::format("<#4c8da0>{}</color> caught {}", Text::Literal(catcher.playerName),
                                      MonsterRules::GetDisplayName(MonsterOf(logData_), /*withColor=*/true));
  timeText->GetNode().SetActive(true);
  timeText->text = Utilities::TimeFrom(Core::Instance().timeManager->serverTime, DateTime{logData_.timestamp});
  levelText->text = std::to_string(catcher.playerLevel);
  profilePicController->SetPicWithId(catcher.fbId);

  // A visitor sees the same rows but gets no button, whatever the entry's state.
  claimButton->SetActive(!logData_.claimed && !GardenSceneController::isVisiting);
  if (claimButton->IsActive()) Animate(claimButton).Scale(1.1F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GardenLogItemController::WaitForCatcher() {
  descriptionText->text = ".";
  timeText->GetNode().SetActive(false);
  claimButton->SetActive(false);
  // The next text follows from the length of the present one: 1 % 3 + 1 gives two dots, 2 % 3 + 1
  // three, and 3 % 3 + 1 one again.
  InvokeRepeating("Dots", Seconds(kDotInterval), kDotInterval,
                  [this] { descriptionText->text.assign(descriptionText->text.size() % kMostDots + 1, '.'); });
  profileListener_ = PublicDataHandler::Instance().OnPlayerProfileFetched.Subscribe([this](const std::string& id) {
    // The event carries the id of whichever profile was fetched, so each waiting row picks out its
    // own.
    if (id != logData_.rodozaz) return;
    profileListener_.End();
    // The timer must end before the catch is shown, or its next tick would replace the description
    // with dots.
    Stop("Dots");
    ShowCatch(PublicDataHandler::Instance().ProfileOrDefault(id));
  });
}

void GardenLogItemController::OnClaimClicked() {
  // The flag is set in the same step that tests it, so a second click on this row queues nothing.
  if (std::exchange(logData_.claimed, true)) return;
  const CatchReward reward = CatchReward::Queue(MonsterOf(logData_));
  PublicDataHandler::Instance().AddToSaveQueueClaimGardenLog(logData_.timestamp);
  // The callback holds copies of the entry and the reward instead of the row, which may be gone by
  // the time the save completes. That is also why the button is tested before it is used.
  const auto complete = [entry = logData_, reward, button = claimButton] {
    CompleteClaim(entry, reward);
    if (button) button->SetActive(false);
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = complete, .autoSaveLocal = true, .blockInput = true});
}

}  // namespace yumblet

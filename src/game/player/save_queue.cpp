#include "game/player/save_queue.h"

#include <algorithm>
#include <array>

#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/core/time_manager.h"
#include "game/core/utilities.h"
#include "game/economy/pending_change.h"
#include "game/economy/store/tuning_manager.h"
#include "game/player/cloud_path.h"
#include "game/player/firebase_manager.h"
#include "game/player/player_fields.h"
#include "game/services/analytics_manager.h"

namespace yumblet {
namespace {

using SaveManager::playerData;
using SaveManager::saveQueue;

// A data version is the Unix time of its save in milliseconds, plus this once a social account is linked.
constexpr int64_t kLinkedVersionOffset = 990'000'000'000'000;
constexpr std::array kReportedLoginDays{2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 100, 200, 300};

bool isMachinesLevelQueued = false;
int savesInFlight = 0;

FirebaseManager& Firebase() { return *Core::Instance().firebaseManager; }

// The cloud's form of a field, as the typed companions of the queue write it.
Json CloudFormOf(const auto& field) { return field; }
Json CloudFormOf(const std::optional<std::string>& field) { return field ? Json(*field) : Json(); }

Json CloudFormOf(const std::vector<MonsterPlayerData>& monsters) {
  Json form = Json::object();
  for (size_t index = 0; index < monsters.size(); ++index)
    form[fmt::format("m{}", index)] = monsters[index].ToDictionary();
  return form;
}

Json CloudFormOf(const std::vector<CooldownData>& cooldowns) {
  Json form = Json::object();
  for (const CooldownData& cooldown : cooldowns) {
    form[fmt::format("c{}", static_cast<int>(cooldown.id))] = cooldown.ToDictionaryForFirebase();
  }
  return form;
}

bool IsLinkedTo(const std::optional<std::string>& socialId) {
  const auto& providers = Firebase().user.value().providers;
  return socialId && std::ranges::any_of(providers, [&](const auto& provider) { return provider.userId == *socialId; });
}

void QueueChild(std::string_view key, std::string_view child, Json value) {
  saveQueue[SaveManager::GetFirebaseSavePath(key) + "/" + CloudPath({child})] = std::move(value);
}

// A version that is no time at all reads as a new player's.
DateTime TimeOfVersion(int64_t version) {
  const int64_t milliseconds = version > kLinkedVersionOffset ? version - kLinkedVersionOffset : version;
  const bool isTime = milliseconds >= 0 && milliseconds < DateTime{DateTime::kMaxTicks}.UnixMilliseconds();
  return DateTime::FromUnixMilliseconds(isTime ? milliseconds : 0);
}

void CountLoginDay() {
  const int days = playerData.daysLogin = Utilities::SaturatingAdd(playerData.daysLogin, 1);
  SaveManager::AddToSaveQueue("daysLogin", days);
  if (std::ranges::count(kReportedLoginDays, days) > 0) {
    Core::Instance().analyticsManager->LogEvent(fmt::format("login_day_{}", days));
  }
  Log::Info("Days Login: {}", days);
}

// The clock moves in whole seconds, but no two saves may share a version: a local file written between them would pass
// as current.
void StampVersion() {
  const DateTime now = Core::Instance().timeManager->BestKnownTime();
  const DateTime previous = TimeOfVersion(playerData.dataVersion);
  const DateTime stamp = std::max(now, previous + std::chrono::milliseconds(1));
  if (stamp.Date() != previous.Date()) CountLoginDay();
  playerData.dataVersion = stamp.UnixMilliseconds() + (playerData.IsLinked() ? kLinkedVersionOffset : 0);
  SaveManager::AddToSaveQueue("dataVersion", playerData.dataVersion);
}

Delay Milliseconds(int count) { return RealSeconds(static_cast<float>(count) / 1000); }

AnyTask SendQueue() {
  if (isMachinesLevelQueued) SaveManager::AddToSaveQueueMachinesLevel();
  return Firebase().At("").Update(saveQueue);
}

Routine Save(SaveOptions options, Promise<> outcome) {
  const int generation = Core::Instance().Generation();
  Hold block = options.blockInput ? Core::Instance().blockInput.Take() : Hold();
  Hold spinner = options.immediatelyShowSpinner ? Firebase().AddSpinnerStack() : Hold();
  ++savesInFlight;

  AnyTask update;
  if (GameSettings::connectionForceFail) {
    co_await Milliseconds(GameSettings::fakeConnectionDelay);
    update = FailedTask({.message = "Fake failure"});
  } else {
    if (GameSettings::addConnectionDelay) co_await Milliseconds(GameSettings::addConnectionDelayAmount);
    update = SendQueue();
    // However soon the answer comes, the caller's step ends before the completion runs.
    co_await NextFrame();
    co_await update;
  }

  --savesInFlight;
  update.Succeeded() ? outcome.Succeed() : outcome.Fail(update.Error());
  if (generation != Core::Instance().Generation()) co_return;

  block.End();
  SaveManager::ClearSaveQueue();
  if (update.Failed()) {
    // Nobody knows what the cloud holds now, and a later version could hide the difference from the next boot.
    SaveManager::RefuseSavesUntilReInit();
    Log::Warning("A save has failed: {}", update.Error().message);
    // The spinner turns on behind the popup, until the player's retry resets it.
    spinner.Detach();
    co_return Firebase().ConnectionFaulted(update.Error());
  }
  if (options.OnCompletedAction) Guarded(options.OnCompletedAction);
  spinner.End();
  if (options.autoSaveLocal) SaveManager::SaveGame();
}

}  // namespace

std::string SaveManager::GetFirebaseSavePath(std::string_view key) {
  const auto node = keysPath().find(key);
  if (node == keysPath().end()) throw std::invalid_argument(fmt::format("\"{}\" is not a saved key.", key));
  return CloudPath({node->second, Firebase().UserId(), key});
}

void SaveManager::AddToSaveQueue(std::string_view key, Json value) {
  const Json& queued = saveQueue[GetFirebaseSavePath(key)] = std::move(value);
  TuningManager& tuning = *Core::Instance().tuningManager;
  if (tuning.KeepsInStep(key)) tuning.SetUserAttribute(key, queued.get<int64_t>());
}

void SaveManager::AddToSaveQueueMonster(int idx) {
  QueueChild("monsters", fmt::format("m{}", idx), playerData.monsters.at(idx).ToDictionary());
}

void SaveManager::AddToSaveQueueCooldown(CooldownID id) {
  const auto cooldown = std::ranges::find(playerData.cooldowns, id, &CooldownData::id);
  if (cooldown == playerData.cooldowns.end()) throw std::logic_error("A cooldown must be started before it is saved.");
  QueueChild("cooldowns", fmt::format("c{}", static_cast<int>(id)), cooldown->ToDictionaryForFirebase());
}

void SaveManager::AddToSaveQueueShard(int idx, int amount) {
  // The list is saved whole, so it must not undo a change of another colour that is saved but not shown yet.
  saveQueue.try_emplace(GetFirebaseSavePath("shards"), PendingChange::SavedState().shards).first->second.at(idx) =
      amount;
}

void SaveManager::AddToSaveQueueNeighbour(const std::string& id) {
  QueueChild("neighbours", id, playerData.neighbours.contains(id) ? Json(true) : Json());
  playerData.neighborsCount = static_cast<int>(playerData.neighbours.size());
  AddToSaveQueue("neighborsCount", playerData.neighborsCount);
}

void SaveManager::AddToSaveQueueMachinesLevel() {
  AddToSaveQueue("machinesLevel", playerData.machinesLevel);
  isMachinesLevelQueued = true;
}

void SaveManager::AddWholeStateToSaveQueue() {
  VisitFields(playerData, [](const char* key, auto& field, CloudNode node, auto...) {
    if (keysPath().contains(key)) return AddToSaveQueue(key, CloudFormOf(field));
    // The social account's id is written by its link alone, and the cloud takes it only from that account.
    if (IsLinkedTo(playerData.fbId))
      saveQueue[CloudPath({NameOf(node), Firebase().UserId(), key})] = CloudFormOf(field);
  });
}

AnyTask SaveManager::SaveToFirebaseAllQueued(SaveOptions options) {
  if (!AcceptsSaves()) {
    ClearSaveQueue();
    const AnyTask refused = FailedTask({.message = "No save is sent until the game has been re-initialised"});
    PendingChange::SentWith(refused);
    return refused;
  }

  StampVersion();
  const Promise<> outcome;
  PendingChange::SentWith(outcome.GetTask());
  Firebase().StartRoutine(Save(std::move(options), outcome));
  Firebase().WatchConnection(outcome.GetTask(), /*darkBG=*/false);
  return outcome.GetTask();
}

void SaveManager::ClearSaveQueue() {
  saveQueue.clear();
  isMachinesLevelQueued = false;
}

int SaveManager::SavesInFlight() { return savesInFlight; }

}  // namespace yumblet

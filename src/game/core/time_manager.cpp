/*
 * Keeps a clock that a fetch anchors to a known time, that Tick moves on by a second a call, and
 * that ApplicationActivated recomputes from the anchor after a pause. While the clock has no
 * positive ticks it counts as unavailable, and both Tick and ApplicationActivated leave it alone.
 * The real and the fake fetch run as routines and settle the promise behind the task that
 * GetServerTime returned. They set the clock before the promise succeeds, so whoever waits on the
 * task can read it straight away.
 */
#include "game/core/time_manager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/build_info.h"
#include "cloud/path.h"
#include "engine/application.h"
#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/player/cloud_value.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/ads_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// No device's clock is five centuries off.
constexpr int64_t kMaxOffsetMilliseconds = std::chrono::milliseconds(std::chrono::years(500)).count();

// A purchase or a video may keep the player away for long, and must find the game as it was. So must a save that is
// still on its way: the local file does not hold it yet, and the cloud would take it behind the back of a fresh start.
bool MayStartAfresh(const Core& core) {
  return !Core::IsActiveScene(SceneID::InitScene) && !core.isLoadingScene && !core.adsManager->isShowingAd &&
         !core.windowManager->IsWindowCurrentlyActive("WShop") && SaveManager::SavesInFlight() == 0;
}

}  // namespace

void TimeManager::Awake() {
  InvokeRepeating("Tick", Seconds(0), 1, [this] { Tick(); });
  Listen(Application::OnPause, [this](bool isPaused) {
    if (IsDevelopmentBuild()) Log::Info("Application paused: {}", isPaused ? "True" : "False");
    if (!isPaused) ApplicationActivated();
  });
}

void TimeManager::Tick() {
  if (Core::reInitializing || !IsServerTimeAvailable()) return;
  // The exchange hands back the old value, so the dates differ on just the tick that crosses
  // midnight: 23:59:59 becomes 00:00:00 and the event is raised once.
  const DateTime previous = std::exchange(serverTime, serverTime + std::chrono::seconds(1));
  if (serverTime.Date() != previous.Date()) OnDayChanged();
}

bool TimeManager::IsServerTimeAvailable() const { return serverTime.ticks > 0; }

DateTime TimeManager::BestKnownTime() const { return IsServerTimeAvailable() ? serverTime : Time::UtcNow(); }

AnyTask TimeManager::GetServerTime() {
  Log::Info("Fetching the server time...");
  const Promise<> fetch;
  StartRoutine(GameSettings::useFakeConnection ? FakeFetch(fetch) : Fetch(fetch));
  return fetch.GetTask();
}

// Takes the promise by value because a coroutine keeps such a parameter in its own frame, while
// the local in GetServerTime may be gone before the read ends.
Routine TimeManager::Fetch(Promise<> fetch) {
  const Ref<FirebaseManager> firebase = Core::Instance().firebaseManager;
  const Task<cloud::Snapshot> read = firebase->At(std::string(cloud::kServerTimeOffsetPath)).Get();
  co_await read;
  // Leaves before the clock is touched, so a failed refetch keeps the time of an earlier one.
  if (read.Failed()) co_return Fail(fetch, read.Error());

  if (!TakeFakeTime()) {
    Log::Info("TIME OFFSET: {}", read.Result().RawJson());
    const auto offset = CloudValue(read.Result().Value()).Long({-kMaxOffsetMilliseconds, kMaxOffsetMilliseconds});
    // The offset is what must be added to the device's time: 12:00:00 with an offset of 90000
    // becomes 12:01:30. Without a usable offset the clock starts at the device's time.
    Anchor(Time::UtcNow() + std::chrono::milliseconds(offset.value_or(0)));
    Log::Info("SERVER TIME: {}", serverTime.ToString());
    firebase->WriteDiagnostic("fetched_time", serverTime.ToString());
  }
  fetch.Succeed();
}

Routine TimeManager::FakeFetch(Promise<> fetch) {
  co_await RealSeconds(static_cast<float>(GameSettings::fakeConnectionDelay) / 1000);
  if (GameSettings::connectionForceFail) co_return Fail(fetch, {.message = "Fake failure"});

  if (!TakeFakeTime()) {
    Anchor(Time::UtcNow());
    Log::Info("Got local time! {}", serverTime.ToString());
  }
  fetch.Succeed();
}

void TimeManager::Fail(const Promise<>& fetch, const TaskError& error) {
  Log::Error("ERROR GETTING SERVER TIME OFFSET!: {}", error.message);
  fetch.Fail(error);
}

bool TimeManager::TakeFakeTime() {
  if (!GameSettings::useFakeTime) return false;
  Anchor(GameSettings::fakeTime);
  Log::Info("Got fake time! {}", serverTime.ToString());
  return true;
}

void TimeManager::Anchor(DateTime time) {
  // The time and the moment it was taken belong together, since ApplicationActivated adds the span
  // between that moment and now.
  serverTime = firstFetchedServerTime_ = time;
  fetchedSinceStartup_ = Time::SinceStartup();
}

void TimeManager::ApplicationActivated() {
  if (IsDevelopmentBuild()) Log::Info("Application Activated!");
  if (!IsServerTimeAvailable()) return;

  const DateTime prevTime = serverTime;
  // Counts from the anchor and not from the ticks. Anchored at 10:00:00 when 50 seconds had passed
  // since startup, the clock reads 10:05:00 at 350 seconds. If the ticks had only reached
  // 10:01:00, the jump is 240 seconds.
  serverTime = firstFetchedServerTime_ + (Time::SinceStartup() - fetchedSinceStartup_);
  const double jump = ToSeconds(serverTime - prevTime);
  Log::Info("SERVER TIME: {}", serverTime.ToString());
  Log::Info("PREV TIME: {}. Total Seconds to now: {}", prevTime.ToString(), jump);

  Core& core = Core::Instance();
  if (jump <= GameSettings::autoReInitIfLostFocusTimer || !MayStartAfresh(core)) return;
  Log::Info("REINIT!");
  core.ReInit(SaveManager::LoadGame(), {}, /*skipAnim=*/true);
}

}  // namespace yumblet

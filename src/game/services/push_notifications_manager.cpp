/*
 * Schedules reminders when the player leaves the game and cancels them on return. Awake listens
 * for clicks, starts the platform's scheduler and ties scheduling to pause and quit, and clearing
 * to start and resume. Some reminders fall due when a cooldown ends, the others a fixed number of
 * days after leaving. A clicked reminder comes back as its number, which may choose the first
 * scene to load.
 */
#include "game/services/push_notifications_manager.h"

#include <array>
#include <chrono>

#include "base/build_info.h"
#include "engine/application.h"
#include "game/core/core.h"
#include "game/core/init_scene_controller.h"
#include "game/player/cooldown_manager.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/notifications.h"

namespace yumblet {
namespace {

using enum PushNotificationID;
using std::chrono::days;

struct Message {
  const char* title;
  const char* text;
};

constexpr Message kFeed{"🍖 Feed Monsters 🍖", "Your monsters are hungry!😿 Let's feed them!"};
constexpr Message kRefill{"Refill Available!", "🎁 Let's get some prizes! 🎁"};
constexpr Message kNewMonsters{"New Monsters! 👽👾👻🦄🐸", "New monsters appeared! Catch em' all!"};
constexpr Message kInactive{
    "🌴Place Inactive!🌴",
    "Your place is inactive! Come back to activate your garden, so your neighbors can help you catch monsters!"};
constexpr Message kMissed{"We missed you! ☹️", "❤️ Your monsters are waiting for you to play!❤️"};
constexpr Message kWhere{"Where have you been? 🤔", "Don't miss out new 👽👾👻🦄🐸 you can catch everyday!"};
constexpr Message kComeBack{"Come back! 😢", "Your monsters are still waiting for you!🐶"};

// Each test message gets an id of its own, from 100 for the first to 106 for the seventh.
constexpr int kFirstTestId = 100;
// The order sets the delay: the first message comes after one minute, the seventh after seven.
constexpr std::array kTestMessages{
    kNewMonsters,
    kFeed,
    kRefill,
    Message{kInactive.title,
            "Your place is inactive! Let's play to activate your garden, so your neighbors can help you catch more "
            "monsters!"},
    Message{kMissed.title, "❤️Your monsters are waiting for you to play with them!❤️"},
    kWhere,
    kComeBack,
};

platform::Notifications& Scheduler() { return Core::Instance().services.notifications; }

// The id travels as a plain int and is cast back in OnNotificationClicked, so both sides rely on
// the same enum values.
void Schedule(PushNotificationID id, std::chrono::seconds delay, const Message& message) {
  Scheduler().Schedule(delay, {static_cast<int>(id), message.title, message.text});
}

void ScheduleAtEndOf(CooldownID cooldown, PushNotificationID id, const Message& message) {
  const double secondsLeft = Core::Instance().cooldownManager->GetCooldown(cooldown);
  // A cooldown that is already over gets no reminder. Fractions are cut off, so 90.7 seconds left
  // give a delay of 90.
  if (secondsLeft > 0) Schedule(id, std::chrono::seconds(static_cast<int64_t>(secondsLeft)), message);
}

void OnNotificationClicked(int id) {
  const auto clicked = static_cast<PushNotificationID>(id);
  // Other ids leave firstSceneToLoad as it was, so the game opens in its usual place.
  if (clicked == Refill) InitSceneController::firstSceneToLoad = SceneID::PrizeMachineScene;
  if (clicked == NewMonsters || clicked == PlaceInactive) InitSceneController::firstSceneToLoad = SceneID::GardenScene;
}

}  // namespace

void PushNotificationsManager::Awake() {
  if (IsDevelopmentBuild()) Log::Info("Initialising the local notifications");
  // Listening comes before Init, so that a click reported during Init is not lost.
  Listen(Scheduler().OnClicked, OnNotificationClicked);
  Scheduler().Init();
  // Starting the game is a return too: what was scheduled at the last quit is no longer true.
  ClearAllLocalNotifications();

  Listen(Application::OnPause,
         [this](bool paused) { paused ? ScheduleLocalNotifications() : ClearAllLocalNotifications(); });
  Listen(Application::OnQuit, [this] { ScheduleLocalNotifications(); });
}

void PushNotificationsManager::ScheduleLocalNotifications() const {
  // Only scheduling respects the player's switch. Clearing does not look at it, so reminders set
  // earlier can still be cancelled after it is turned off.
  if (LocalSaveManager::localData.isNotificationsOff || !Scheduler().IsInitialized()) return;
  if (IsDevelopmentBuild()) Log::Info("SCHEDULE LOCAL NOTIFICATIONS!");
  ScheduleAtEndOf(CooldownID::Feed, FeedMonsters, kFeed);
  ScheduleAtEndOf(CooldownID::PrizeTokenRefill, Refill, kRefill);
  // Until the respawn button has been pressed for the first time, this reminder is held back even
  // if the cooldown is running.
  if (TutorialManager::isFirstRespawnPressed)
    ScheduleAtEndOf(CooldownID::MonsterAutoRespawn, NewMonsters, kNewMonsters);
  // These delays run from the moment of leaving. Each return cancels them and the next departure
  // starts them afresh, so the 7-day message reaches only a player who has stayed away for 7 days.
  Schedule(PlaceInactive, days(2), kInactive);
  Schedule(Day7, days(7), kMissed);
  Schedule(Day14, days(14), kWhere);
  Schedule(Day30, days(30), kComeBack);
}

void PushNotificationsManager::ClearAllLocalNotifications() const {
  if (!Scheduler().IsInitialized()) return;
  if (IsDevelopmentBuild()) Log::Info("CLEAR LOCAL NOTIFICATIONS!");
  // Takes no ids, so test messages that are still waiting go too when the game starts or resumes.
  Scheduler().CancelAll();
}

// Skips the player's switch and the cooldowns, so the messages can be tried at any time.
void PushNotificationsManager::ScheduleTestNotifications() const {
  int count = 0;
  for (const Message& message : kTestMessages) {
    Scheduler().Schedule(std::chrono::minutes(count + 1), {kFirstTestId + count, message.title, message.text});
    ++count;
  }
}

}  // namespace yumblet

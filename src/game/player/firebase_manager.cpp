/*
 * Signs the player in to the cloud, follows the auth state in `user`, and detects a second device
 * through a connection id stored under the player's private node. The id has to be written before
 * the subscription starts, because the listener treats any id other than its own as another
 * device. Callbacks that may arrive late compare Core's generation and do nothing after a
 * re-initialization. Connection faults and a second login end in popups, which restart the boot
 * from the device's save or, for damaged data, quit.
 */
#include "game/player/firebase_manager.h"

#include <nlohmann/json.hpp>

#include "base/build_info.h"
#include "cloud/client.h"
#include "cloud/layout.h"
#include "engine/application.h"
#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/player/busy_spinner.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/save_manager.h"
#include "game/player/wifi_panel.h"
#include "game/social/public_data_handler.h"
#include "game/ui/global_popup_manager.h"
#include "platform/analytics.h"
#include "platform/crash_reporter.h"

namespace yumblet {
namespace {

cloud::Client& Cloud() { return Core::Instance().services.cloud; }

}  // namespace

FirebaseManager::FirebaseManager()
    : spinnerStack_([this](int count) { count > 0 ? spinner->Show() : spinner->FadeOut(); }) {}

AnyTask FirebaseManager::InitializeFirebase() {
  // Once initialized, a further call returns an empty task and adds no second auth listener.
  if (isInitialized) return {};
  Task<> check = Cloud().CheckDependencies();
  WhenDone(check, [this](const Task<>& checked) {
    if (checked.Failed()) return Log::Error("The cloud client cannot run: {}", checked.Error().message);
    Keep(Cloud().GetAuth().OnStateChanged(OnMainThread([this] { AuthStateChanged(); })));
    // Called directly as well, so `user` is current before isInitialized turns true, whether or
    // not the listener has fired.
    AuthStateChanged();
    Log::Info("User == null? : {}", user ? "False" : "True");
    isInitialized = true;
  });
  return check;
}

void FirebaseManager::AuthStateChanged() {
  // The exchange keeps the former user, so a sign-in can be told from a repeated notice.
  const std::optional<cloud::User> previous = std::exchange(user, Cloud().GetAuth().CurrentUser());
  if (!user && previous) Log::Info("Signed out {}", previous->userId);
  // A notice for the same user stops here, so the services below get an id only when it is new. A
  // sign-out clears the former user, so the same player signing in again is reported again.
  if (!user || (previous && previous->userId == user->userId)) return;

  Log::Info("Signed in {}", user->userId);
  Log::Info("isAnonymous: {}", user->IsAnonymous() ? "True" : "False");
  Core::Instance().services.crashReporter.SetUserId(user->userId);
  Core::Instance().services.analytics.SetUserId(user->userId);
}

// The continuation does not set `user`; that happens in AuthStateChanged. Until then
// WriteDiagnostic writes nothing, as it needs a user.
AnyTask FirebaseManager::LoginAnonymously() {
  Log::Info("LOGIN ANONYMOUSLY!");
  Task<cloud::User> signIn = Cloud().GetAuth().SignInAnonymously();
  WhenDone(signIn, [this](const Task<cloud::User>& ended) {
    if (ended.Status() == TaskStatus::Cancelled) return Log::Error("The anonymous sign-in was cancelled.");
    if (ended.Failed()) return Log::Error("The anonymous sign-in failed: {}", ended.Error().message);
    Log::Info("User signed in successfully: {} ({})", ended.Result().displayName, ended.Result().userId);
    WriteDiagnostic("signed_up_anonymous", true);
  });
  return signIn;
}

// Throws when nobody is signed in, and so does LastConnection, which builds its path from this id.
const std::string& FirebaseManager::UserId() const {
  if (!user) throw std::logic_error("Nobody is signed in to the cloud.");
  return user->userId;
}

cloud::Reference FirebaseManager::At(std::string path) const { return Cloud().GetDatabase().At(std::move(path)); }

// Unlike UserId, this quietly does nothing without a user. The task from Set is dropped, so a
// failed write is not noticed here.
void FirebaseManager::WriteDiagnostic(std::string_view key, const Json& value) const {
  if (user) At(CloudPath({cloud::kPlayerDebug, user->userId, key})).Set(value);
}

cloud::Reference FirebaseManager::LastConnection() const {
  return At(CloudPath({NameOf(CloudNode::Private), UserId(), "lastConnection"}));
}

AnyTask FirebaseManager::WriteConnectionId() {
  // Push serves only for its unique key, which the line below stores at lastConnection itself.
  // Keeping the id first lets the listener recognize this device's own write.
  currentConnectionId_ = LastConnection().Push().Key();
  return LastConnection().Set(currentConnectionId_);
}

void FirebaseManager::SubscribeConnectionRef() {
  // The generation is captured when subscribing, so an event queued before a re-initialization is
  // ignored after it.
  const auto hear = [this, generation = Core::Instance().Generation()](const cloud::ListenerEvent& event) {
    if (generation == Core::Instance().Generation()) OnConnectionIdChanged(event);
  };
  connectionListener_ = LastConnection().OnValueChanged(OnMainThread(hear));
}

void FirebaseManager::OnConnectionIdChanged(const cloud::ListenerEvent& event) {
  if (event.error) return Log::Error("{}", event.error->message);
  Log::Info("Connection ID changed!");
  Log::Info("Connection ID changed! (main thread): {}", event.snapshot.RawJson());
  // This device's own id coming back is no second login.
  if (event.snapshot.AsText() == currentConnectionId_) return;

  // Saving is refused before the popup appears, so waiting for the player's tap leaves no time in
  // which this device still saves.
  SaveManager::RefuseSavesUntilReInit();
  Core::Instance().globalPopupManager->ShowPopupMessage(
      "Another device has just logged into the game with your account.\n\n"
      "For security reasons, you've been kicked out of the game",
      "Multiple Login", [this] { OnReconnectTapped(); }, "Reload");
  // Refreshes that run on game time stand still behind the popup.
  Time::scale = 0;
}

void FirebaseManager::UnlistenAll() {
  Log::Info("Removing all cloud listeners");
  connectionListener_.End();
  publicDataHandler->UnlistenAll();
}

void FirebaseManager::ConnectionFaulted(const TaskError& error) {
  // A disk that is full or cannot be written is the player's to mend, and the cloud's message says how it stands.
  std::string message = "Make sure you are connected to the Internet";
  std::string title = "Connection Error";
  if (error.code == cloud::kDiskFull) {
    message = error.message + ".\n\nMake some room on the disk, then Retry";
    title = "Disk Full";
  } else if (error.code == cloud::kFolderReadOnly) {
    message = error.message + ".\n\nLet the game write there, then Retry";
    title = "Cannot Save";
  }
  // The cloud sets a damaged file aside only when it opens, so a Retry would meet the same damage for ever.
  const bool mustRestart = error.code == cloud::kCloudDamaged;
  if (mustRestart) {
    message =
        error.message + ".\n\nClose the game and start it again: it will be repaired from this profile's own save";
    title = "Save Damaged";
  }
  // The popup waits for the main thread, so the closure owns its texts instead of referring to
  // locals that are gone by then.
  MainThread::Enqueue(WhileAlive([this, message = std::move(message), title = std::move(title), mustRestart] {
    // The boot that is on its way will find out for itself.
    if (Core::reInitializing) return;
    if (mustRestart) {
      Core::Instance().globalPopupManager->ShowPopupMessage(message, title, [] { Application::Quit(); }, "Quit");
      return;
    }
    Core::Instance().globalPopupManager->ShowPopupMessage(message, title, [this] { OnReconnectTapped(); }, "Retry");
  }));
}

bool FirebaseManager::IsCloudOnDevice() const { return Cloud().Facts().isOnDevice; }

bool FirebaseManager::WasCloudRebuilt() const { return Cloud().Facts().wasRebuilt; }

void FirebaseManager::OnReconnectTapped() {
  if (IsDevelopmentBuild()) Log::Info("REINIT!");
  // LoadGame gives nullopt when there is no readable save, and the boot then starts without one.
  Core::Instance().ReInit(SaveManager::LoadGame());
}

void FirebaseManager::ResetSpinner() {
  spinnerStack_.Reset();
  // Comes last, so the spinner is gone even if the reset starts a fade.
  spinner->HideAtOnce();
}

void FirebaseManager::ShowWifiPanel(bool darkBG) { wifiPanel->Show(darkBG); }

void FirebaseManager::HideWifiPanel() { wifiPanel->Hide(); }

// The panel appears only when the task outlasts the delay. The task's result is not looked at, so
// a failure hides the panel just as a success does.
void FirebaseManager::WatchConnection(const AnyTask& task, bool darkBG) {
  const auto isCurrent = [generation = Core::Instance().Generation()] {
    return generation == Core::Instance().Generation();
  };
  const JobHandle timer = Invoke(RealSeconds(GameSettings::wifiPanelShowUpDelay), [=, this] {
    if (isCurrent()) ShowWifiPanel(darkBG);
  });
  WhenDone(task, [=, this](const AnyTask&) {
    // Stopping the timer keeps a quick task from showing the panel after it has ended. This
    // happens in any generation, while hiding is left to the current one.
    timer.Stop();
    if (isCurrent()) HideWifiPanel();
  });
}

}  // namespace yumblet

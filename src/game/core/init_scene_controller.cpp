#include "game/core/init_scene_controller.h"

#include "base/build_info.h"
#include "cloud/layout.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/core/app_version.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/economy/store/tuning_manager.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/cloud_value.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/ads_manager.h"
#include "game/social/public_data_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/dialogs/w_gdpr_consent.h"
#include "game/ui/global_popup_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr const char* NEW_VERSION_PATH = cloud::kNewestVersion;

FirebaseManager& Firebase() { return *Core::Instance().firebaseManager; }

Task<cloud::Snapshot> ReadOwn(CloudNode node) {
  return Firebase().At(CloudPath({NameOf(node), Firebase().UserId()})).Get();
}

SceneID ChooseFirstScene() {
  const TutorialManager& tutorial = *Core::Instance().tutorialManager;
  if (!tutorial.isFirstPrizesSet) return SceneID::GardenScene;
  if (!tutorial.isFirstRefillPressed) return SceneID::PrizeMachineScene;
  return InitSceneController::firstSceneToLoad;
}

}  // namespace

void InitSceneController::Start() {
  Sound::MuteMusic(LocalSaveManager::localData.isMusicOff);
  Sound::MuteEffects(LocalSaveManager::localData.isSoundOff);
  versionText->text = fmt::format("v {}", Version());
  Core::Instance().menuController->HideMenuButton();
  if (Core::reInitializing) {
    // A rebuild may follow the boot screen without a curtain, which must not flicker.
    ShowOnceRead();
    return Listen(Core::Instance().OnReInitialized, [this] { Begin(); });
  }
  Begin();
}

void InitSceneController::ShowOnceRead() {
  if (bootPictures_.IsDone() && !bootCanvas->IsActive()) bootCanvas->SetActive(true);
}

void InitSceneController::Begin() {
  Core& core = Core::Instance();
  Keep(core.blockInput.Take());
  core.menuController->HideMenuButton();
  // Whoever leaves this scene ends its boot.
  Listen(core.OnSceneBeginLoad, [this] { StopAllRoutines(); });
  StartRoutine(Boot());
}

Routine InitSceneController::Boot() {
  if (IsDevelopmentBuild()) Log::Info("Waiting for the cloud client...");
  co_await Await({Firebase().InitializeFirebase()});
  co_await SignIn();

  SetLoadingPercent(50);
  if (IsOutOfDate()) co_return;
  Log::Info("This game is currently the newest version");

  SetLoadingPercent(70);
  co_await ClaimAccount();

  SetLoadingPercent(80);
  Firebase().SubscribeConnectionRef();
  Log::Info("cloud data version: {}, local: {}", cloudDataVersion_, SaveManager::playerData.dataVersion);
  if (HasCloudLostTheSave()) co_await GiveCloudTheDeviceSave();
  if (cloudDataVersion_ != SaveManager::playerData.dataVersion) {
    co_await RestoreFromCloud();
  } else {
    co_await AskConsentAndSave();
    co_await TellOfRebuiltCloud();
    co_await LoadFirstScene();
  }
}

// Along with the sign-in come the clock and the newest version.
Routine InitSceneController::SignIn() {
  const Ref<TimeManager> time = Core::Instance().timeManager;
  hasSignedInAnew_ = !Firebase().user;
  const AnyTask signIn = Firebase().user ? AnyTask() : Firebase().LoginAnonymously();
  const AnyTask clock = time->IsServerTimeAvailable() ? AnyTask() : time->GetServerTime();
  Log::Info("Fetch newest version...");
  const Task<cloud::Snapshot> version = Firebase().At(NEW_VERSION_PATH).Get();
  // The boot waits for the read to end, but a failed read is no failure of the boot: the text stays empty and the
  // version gate is passed.
  const Promise<> versionRead;
  version.WhenDone([versionRead] { versionRead.Succeed(); });
  co_await Await({signIn, clock, versionRead.GetTask()});
  // The cloud may have turned the device's old sign-in down meanwhile.
  if (!Firebase().user) {
    hasSignedInAnew_ = true;
    co_await Await({Firebase().LoginAnonymously()});
  }

  Log::Info("newest version fetch complete!");
  if (version.Succeeded()) {
    if (version.Result().Exists() && !version.Result().AsText()) co_await Fail();
    newestVersionString_ = version.Result().AsText().value_or("");
  } else {
    Log::Warning("The newest version could not be read: {}", version.Error().message);
  }
  // What was read, an empty text when nothing was, tells why a device passed the version gate.
  Firebase().WriteDiagnostic("got_new_version", newestVersionString_);
}

bool InitSceneController::IsOutOfDate() const {
  const AppVersion running = AppVersion::Parse(Version()).value();
  const std::optional<AppVersion> newest = AppVersion::Parse(newestVersionString_);
  if (!newest) {
    Log::Warning("The cloud names no newest version to compare with");
    return false;
  }
  Firebase().WriteDiagnostic("check_new_version",
                             fmt::format("cur: {} new: {}", running.ToString(), newest->ToString()));
  if (running >= *newest) return false;

  const std::string versions =
      fmt::format("Current Version: {}\nNew Version: {}", running.ToString(), newest->ToString());
  Log::Info("Show new version available. {}", versions);
  Core::Instance().globalPopupManager->ShowPopupMessage(
      "Please update to continue playing\n\nCan't see the update? It may take a while for a new update to reach "
      "everyone\n\n" +
          versions,
      "Update available!", Utilities::OpenAppStorePage, "Update", /*closeOnButtonClick=*/false);
  return true;
}

// Along with the claim come the cloud's data version and what other players have left for this one.
Routine InitSceneController::ClaimAccount() {
  const Ref<PublicDataHandler> publicData = Firebase().publicDataHandler;
  publicData->Init();
  const AnyTask claim = Firebase().WriteConnectionId();
  const std::string versionPath = SaveManager::GetFirebaseSavePath("dataVersion");
  const Task<cloud::Snapshot> version = Firebase().At(versionPath).Get();
  const AnyTask gardenLog = publicData->InitGardenLog();
  const AnyTask neighbours = WhenAll(publicData->InitNeighboursData());
  publicData->InitRequestsData();
  co_await Await({claim, version, gardenLog, neighbours});

  cloudDataVersion_ = CloudValue(version.Result().Value(), versionPath).Long().value_or(0);
  if (!version.Result().Exists()) {
    Log::Info("data version in cloud null? {}", versionPath);
    Firebase().At(versionPath).Set(int64_t{0});
  }
}

// A cloud over the network is the authority, and its copy wins. A cloud on the device whose file was lost or rebuilt
// knows the account again, but has nothing of the player's data, of which the device's save is the last copy.
bool InitSceneController::HasCloudLostTheSave() const {
  return cloudDataVersion_ == 0 && SaveManager::playerData.dataVersion > 0 && !hasSignedInAnew_ &&
         Firebase().IsCloudOnDevice();
}

Routine InitSceneController::GiveCloudTheDeviceSave() {
  Log::Warning("The cloud has no data for this player, so it takes the device's save");
  SaveManager::AddWholeStateToSaveQueue();
  co_await Await({SaveManager::SaveToFirebaseAllQueued({.autoSaveLocal = true, .blockInput = true})});
  cloudDataVersion_ = SaveManager::playerData.dataVersion;
}

Routine InitSceneController::RestoreFromCloud() {
  const Task<cloud::Snapshot> players = ReadOwn(CloudNode::Players);
  const Task<cloud::Snapshot> playerPrivate = ReadOwn(CloudNode::Private);
  const Task<cloud::Snapshot> playerPublicRead = ReadOwn(CloudNode::PublicRead);
  co_await Await({players, playerPrivate, playerPublicRead});

  // This account has never saved, so the file is that of an account whose sign-in or cloud has been lost.
  if (cloudDataVersion_ == 0) SaveManager::SetSaveGameAside();
  PlayerData restored = SaveManager::ReadFromFirebase(players.Result().Value(), playerPrivate.Result().Value(),
                                                      playerPublicRead.Result().Value());
  Core::Instance().ReInit(std::move(restored), SaveManager::SaveGame);
}

Routine InitSceneController::AskConsentAndSave() {
  if (IsDevelopmentBuild()) Log::Info("Check to pop up gdpr consent..");
  const bool hasSaved = SaveManager::playerData.dataVersion > 0;
  if (hasSaved) WGDPRConsent::gdprConsentAccepted = true;
  if (!WGDPRConsent::gdprConsentAccepted) {
    Core::Instance().windowManager->ShowWindow("WGDPRConsent", {}, /*useAnim=*/false, {}, /*isOnTopLayer=*/true);
    co_await Until([] { return WGDPRConsent::gdprConsentAccepted; });
  }

  if (!hasSaved) {
    SaveManager::AddToSaveQueue("playerName", SaveManager::playerData.playerName.value());
    co_await Await({SaveManager::SaveToFirebaseAllQueued({.autoSaveLocal = true, .blockInput = true})});
  }
  Core::Instance().keepLoadingImageOnComplete = false;
}

Routine InitSceneController::TellOfRebuiltCloud() {
  if (!Firebase().WasCloudRebuilt() || std::exchange(hasToldOfRebuiltCloud_, true)) co_return;
  // The popup may outlive this boot.
  const auto isRead = std::make_shared<bool>(false);
  Core::Instance().globalPopupManager->ShowPopupMessage(
      "The game's saves on this computer were damaged. They have been set aside, and your progress has been rebuilt "
      "from this profile's own save.",
      "Save Repaired", [isRead] { *isRead = true; }, "OK");
  co_await Until([isRead] { return *isRead; });
}

Routine InitSceneController::LoadFirstScene() {
  Core& core = Core::Instance();
  SetLoadingPercent(95);
  core.adsManager->Init();
  core.tuningManager->Init();
  co_await NextFrame();

  core.tuningManager->InitIAPQuestions();
  SetLoadingPercent(100);
  core.LoadScene(ChooseFirstScene());
  firstSceneToLoad = SceneID::HomeScene;
  Firebase().publicDataHandler->ListenDynamicLinks();
}

Routine InitSceneController::Await(std::vector<AnyTask> tasks) {
  const AnyTask stage = WhenAll(std::move(tasks));
  Firebase().WatchConnection(stage, /*darkBG=*/true);
  co_await stage;
  // What the tasks have handed to the main thread runs before the next stage.
  co_await NextFrame();
  if (stage.Failed()) co_await Fail(stage.Error());
}

Routine InitSceneController::Fail(const TaskError& error) {
  Firebase().ConnectionFaulted(error);
  StopAllRoutines();
  co_await NextFrame();
}

void InitSceneController::SetLoadingPercent(float percent) { loadingBar->fillAmount = percent / 100; }

}  // namespace yumblet

/*
 * Builds the hub of the game and rebuilds most of it on each initialisation. Create makes the node
 * and passes the local save to Init, which restores the player's data first, then assembles
 * canvases and managers, and last starts the store. Managers that outlive a re-initialisation are
 * added once, while the others go through Renew every time. Each frame Update settles abandoned
 * changes before it looks at the back key.
 */
#include "game/core/core.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/scene/world.h"
#include "game/core/game_settings.h"
#include "game/core/hub_canvases.h"
#include "game/core/loading_curtain.h"
#include "game/core/time_manager.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/economy/pending_change.h"
#include "game/economy/store/iap_manager.h"
#include "game/economy/store/tuning_manager.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/debug_panel_controller.h"
#include "game/services/global_log_handler.h"
#include "game/services/notifications_manager.h"
#include "game/services/push_notifications_manager.h"
#include "game/social/facebook_manager.h"
#include "game/social/public_data_handler.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"
#include "platform/crash_reporter.h"

namespace yumblet {
namespace {

// A player up to this level is offered no videos until the next start of the program.
constexpr int kLastLevelWithoutAds = 2;

Ref<Core> instance;

}  // namespace

void Core::Create(const platform::Services& services) {
  Node& node = Node::Create("(singleton) Core");
  node.KeepAcrossScenes();
  // Set before Init runs, so that whatever Init builds can already reach the hub through
  // Instance().
  instance = node.Add<Core>(services);
  instance->Init(SaveManager::LoadGame());
}

Core& Core::Instance() {
  if (!instance) throw std::logic_error("The game is not running.");
  return *instance;
}

Core::Core(const platform::Services& outside)
    : services(outside), blockInput([this](int count) {
        // There is no blocker until RebuildCanvases has run, and Init resets the counter before
        // that.
        if (touchBlocker_) touchBlocker_->SetActive(count > 0);
      }) {}

void Core::Awake() {
  Listen(Application::OnQuit, [this] { OnApplicationQuit(); });
}

void Core::Update() {
  PendingChange::SettleAbandoned();
  HandleBackKey();
}

void Core::Init(std::optional<PlayerData> playerData) {
  initialSceneLoaded = false;
  blockInput.Reset();
  // Has to come before the level check below, which reads the player data it sets.
  SaveManager::Init(std::move(playerData));
  GameSettings::useFakeConnection = false;
  if (SaveManager::playerData.playerLevel <= kLastLevelWithoutAds) GameSettings::showAds = false;

  World::Current().Assemble([this] {
    // One manager stands for the whole group: once it exists, later initialisations leave all the
    // lasting managers alone.
    if (!firebaseManager) AddLastingManagers();
    // Canvases come before managers, because RebuildManagers builds the debug panel on the top
    // layer canvas.
    RebuildCanvases();
    RebuildManagers();
  });
  if (keepLoadingImageOnComplete) curtain_->StayDown();
  // Runs at every initialisation, although the manager itself is made only once.
  iapManager->InitStore();
  if (gameReInitialized) services.crashReporter.SetCustomKey("is_reinited", "True");
}

void Core::AddLastingManagers() {
  Renew(firebaseManager);
  // This reference is a field of the Firebase manager, so that manager must exist first.
  Renew(firebaseManager->publicDataHandler);
  Renew(facebookManager);
  Renew(timeManager);
  Renew(adsManager);
  Renew(pushNotificationsManager);
  Renew(analyticsManager);
  Renew(iapManager);
}

void Core::RebuildCanvases() {
  for (const Ref<Node> safeArea : {overlayCanvas, topLayerCanvas}) {
    // The references point at safe areas inside the canvases, so the whole canvas is destroyed
    // from its root. On the first run both are empty and nothing is destroyed.
    if (safeArea) safeArea->Root().Destroy();
  }
  BuildOverlayCanvas(*this).KeepAcrossScenes();
  Node& topLayer = BuildTopLayerCanvas(*this);
  topLayer.KeepAcrossScenes();
  // Both references are looked up again because the nodes they pointed to went with the old
  // canvas.
  touchBlocker_ = topLayer.Child("Touch Blocker");
  curtain_ = topLayer.GetInChildren<LoadingCurtain>();
}

void Core::RebuildManagers() {
  Renew(globalLogHandler);
  debugPanelController = BuildDebugPanel(*topLayerCanvas);
  // The log handler is renewed before the panel exists, so it gets its reference to the panel
  // afterwards.
  globalLogHandler->debugPanelController = debugPanelController;
  Renew(windowManager);
  Renew(tooltipManager);
  Renew(itemsManager);
  Renew(experienceManager);
  Renew(cooldownManager);
  Renew(notificationsManager);
  Renew(tutorialManager);
  Renew(tuningManager);
}

template <class Manager>
void Core::Renew(Ref<Manager>& manager) {
  // Destroys the old manager, if there is one, before its successor joins the same node. The
  // reference is overwritten in place, so code that reads it through the hub finds the new
  // manager.
  if (manager) manager->Destroy();
  manager = GetNode().Add<Manager>();
}

void Core::OnApplicationQuit() {
  // Raised before the clean-up below, so that code running during it can already tell that the
  // game is quitting.
  isQuitting = true;
  // What is destroyed from here on gives its counts back to nobody.
  blockInput.Reset();
  firebaseManager->ResetSpinner();
  firebaseManager->publicDataHandler->UnlistenDynamicLinks();
  firebaseManager->UnlistenAll();
}

}  // namespace yumblet

#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/hold_counter.h"
#include "game/core/scene_id.h"
#include "platform/services.h"

namespace yumblet {

class AdsManager;
class AnalyticsManager;
class CooldownManager;
class DebugPanelController;
class ExperienceManager;
class FacebookManager;
class FirebaseManager;
class GlobalLogHandler;
class GlobalPopupManager;
class IAPManager;
class ItemsManager;
class LoadingCurtain;
class MenuController;
class NotificationsManager;
class PushNotificationsManager;
class TimeManager;
class TooltipManager;
class TuningManager;
class TutorialManager;
class WindowManager;
struct PlayerData;

// The hub of the running game, through which the managers reach each other. It is made before the first scene and
// outlives every scene. Like all of the game it belongs to the main thread.
class Core : public Component {
 public:
  // Makes the hub and initialises it from the local save.
  static void Create(const platform::Services& services);
  // Throws when the game is not running.
  static Core& Instance();

  explicit Core(const platform::Services& outside);

  // Changes the scene behind the curtain, with input blocked. Ignored while another change runs. With
  // `manualActivation` the loaded scene waits for ActivateScene.
  void LoadScene(SceneID scene, bool manualActivation = false, Action onLoadCompleteAction = {});
  void ActivateScene() { manualActivation_ = false; }
  // The curtain's percent only ever rises.
  void SetLoadingPercent(float percent);
  static bool IsActiveScene(SceneID scene);

  // Rebuilds the game from that state, or from a new player's, and boots again.
  void ReInit(std::optional<PlayerData> playerData, Action afterReinitAction = {}, bool skipAnim = false);
  // Changes when a re-initialisation begins and when it ends. Work that outlives one compares this to learn whether
  // the game that asked for it is still there.
  int Generation() const { return generation_; }

  static inline bool isQuitting = false;
  static inline bool reInitializing = false;
  static inline bool gameReInitialized = false;
  // A game scene has loaded since the last initialisation.
  static inline bool initialSceneLoaded = false;

  const platform::Services services;

  // Every initialisation makes these anew. All of the hub is in place before the first Awake runs.
  Ref<GlobalLogHandler> globalLogHandler;
  Ref<DebugPanelController> debugPanelController;
  Ref<WindowManager> windowManager;
  Ref<TooltipManager> tooltipManager;
  Ref<ItemsManager> itemsManager;
  Ref<ExperienceManager> experienceManager;
  Ref<CooldownManager> cooldownManager;
  Ref<NotificationsManager> notificationsManager;
  Ref<TutorialManager> tutorialManager;
  Ref<TuningManager> tuningManager;
  Ref<GlobalPopupManager> globalPopupManager;
  Ref<MenuController> menuController;
  // The safe areas of the two canvases that outlive scenes. The top layer lies over the touch blocker and the curtain.
  Ref<Node> overlayCanvas;
  Ref<Node> topLayerCanvas;
  // The parent of pooled objects, over the top layer.
  Ref<Node> templatesContainer;

  // These live as long as the process.
  Ref<FirebaseManager> firebaseManager;
  Ref<FacebookManager> facebookManager;
  Ref<TimeManager> timeManager;
  Ref<AdsManager> adsManager;
  Ref<PushNotificationsManager> pushNotificationsManager;
  Ref<AnalyticsManager> analyticsManager;
  Ref<IAPManager> iapManager;

  // While its count is above zero the back key is ignored and no touch gets past the top layer:
  // `const Hold block = Core::Instance().blockInput.Take();`. No count survives a re-initialisation.
  HoldCounter blockInput;

  bool isLoadingScene = false;
  // Leaves the curtain down after a scene change, and through a re-initialisation.
  bool keepLoadingImageOnComplete = false;

  Event<> OnSceneBeginLoad;
  Event<> OnSceneLoaded;
  // At the end of a re-initialisation, when the new managers are in place.
  Event<> OnReInitialized;

 private:
  void Awake() override;
  void Update() override;

  void Init(std::optional<PlayerData> playerData);
  void RebuildCanvases();
  void RebuildManagers();
  void AddLastingManagers();
  template <class Manager>
  void Renew(Ref<Manager>& manager);

  void HandleBackKey();
  void OnApplicationQuit();

  Routine ChangeScene(SceneID scene, Hold block, Action onLoadCompleteAction);
  Routine LoadBehindCurtain(SceneID scene);
  Routine Rebuild(std::optional<PlayerData> playerData, Action afterReinitAction, bool skipAnim);
  // Drops all that belongs to the game before a re-initialisation and lives outside its scene and managers.
  void AbandonRun();

  Ref<LoadingCurtain> curtain_;
  Ref<Node> touchBlocker_;
  bool manualActivation_ = false;
  int generation_ = 0;
};

}  // namespace yumblet

/*
 * Runs the home scene for the player's own home or a visited one, with the static isVisiting
 * choosing the data and the allowed steps. Awake sets the menu state and subscribes to events;
 * Start then shows the owner, fills the monster slots and, in the own home, checks the tutorials
 * before it may wait for a popup. Monsters load asynchronously, so placed_ records what a slot is
 * meant to hold and monsters what has arrived. Clicks come in as button names, and tutorial
 * progress decides whether they open a window, feed or change the scene.
 */
#include "game/home/home_scene_controller.h"

#include "base/build_info.h"
#include "base/log.h"
#include "engine/audio/sound.h"
#include "engine/canvas/button.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/data/tutorial_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/collection/line_up.h"
#include "game/home/home_scenery.h"
#include "game/monsters/monster.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"
#include "game/services/notifications_manager.h"
#include "game/social/facebook_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr float kHintWidth = 400;

// The hint stays until the button loses the focus.
void HintAt(Button& button, std::string title, std::string text, TooltipArrow arrow) {
  button.Focus();
  Core::Instance().tooltipManager->ShowTooltip(std::move(title), std::move(text), button.GetNode().WorldPosition(),
                                               false, arrow, kHintWidth);
}

}  // namespace

HomeSceneController* HomeSceneController::Find() {
  const Node* const node = Scenes::FindWithTag("GameController");
  return node ? node->Get<HomeSceneController>() : nullptr;
}

void HomeSceneController::Awake() {
  Core& core = Core::Instance();
  core.menuController->SetState(isVisiting ? MenuState::HomeFriend : MenuState::HomeSelf);
  // A login or a new name can come while the home is already open, so ShowOwner rereads its
  // sources instead of taking a value from the event.
  Listen(core.facebookManager->OnLogInOutCompleted, [this] { ShowOwner(); });
  Listen(core.firebaseManager->OnPlayerNameChanged, [this] { ShowOwner(); });
  Listen(core.tutorialManager->OnTutorialAction, [&core](const std::string& action) {
    if (action == "enable_menus") core.menuController->EnableMenuButton();
    if (action == "disable_menus") core.menuController->DisableMenuButton();
  });
}

void HomeSceneController::Start() {
  const Core& core = Core::Instance();
  Sound::PlayMusic("home");
  core.menuController->ShowMenuButton();
  ShowOwner();
  InstantiateMonsters();
  // What follows belongs to the own home: the popup may point at monstersButton, which a visited
  // home does not have.
  if (isVisiting) return;

  for (const char* tutorial : {"put_monsters", "feed_monsters", "upgrade_monster"}) {
    core.tutorialManager->CheckForTutorial(tutorial);
  }
  // A tutorial that is current after these checks rules the popup out for this run of the scene,
  // not just for the moment.
  if (core.tutorialManager->currentTutorialId.empty()) StartRoutine(WaitForPopup());
}

void HomeSceneController::ShowOwner() {
  const PlayerData& player = SaveManager::playerData;
  profileNameText->text = Text::Literal(isVisiting ? visitedPlayerName : player.playerName.value_or(""));
  const std::string fbId = isVisiting ? visitedPlayerFbId : player.fbId.value_or("");
  if (!fbId.empty()) profilePicController->SetPicWithId(fbId);
}

// Compares the line-up with placed_ slot by slot, so a second call with the same line-up neither
// rebuilds a monster nor starts a load twice. If the first two slots hold 3 and 5 and the line-up
// becomes 3 and 7, slot 0 is skipped, while slot 1 destroys monster 5 and requests "mon_7".
bool HomeSceneController::InstantiateMonsters() {
  const std::vector<int>& lineUp = isVisiting ? monstersInHome : SaveManager::playerData.monstersInHome;
  bool hasChanged = false;
  for (size_t slot = 0; slot < monsters.size(); ++slot) {
    const int wanted = slot < lineUp.size() ? lineUp[slot] : kNoMonster;
    // The new index is stored before the load starts, because OnMonsterLoaded checks the arriving
    // monster against it.
    if (std::exchange(placed_[slot], wanted) == wanted) continue;
    hasChanged = true;
    // Null here means that the slot was empty or still loading. A load under way is not cancelled;
    // its result is turned away on arrival.
    if (const Ref<Monster> former = std::exchange(monsters[slot], nullptr)) former->GetNode().Destroy();
    // A negative index leaves the slot empty, which also covers slots past the end of a short
    // line-up.
    if (wanted < 0) continue;
    InstantiateAsync(fmt::format("mon_{}", wanted), nullptr, [this, slot](Node& node) { OnMonsterLoaded(slot, node); });
  }
  return hasChanged;
}

// Keeps the first monster that fits the slot's present wish. If a slot goes from 3 to 7 and back
// to 3 during the loads, "mon_7" fails the id test, and the second "mon_3" finds the slot taken.
void HomeSceneController::OnMonsterLoaded(size_t slot, Node& node) {
  Monster& monster = *node.Get<Monster>();
  // The slot may have changed, even back again, while the monster was loading.
  if (monsters[slot] || placed_[slot] != static_cast<int>(monster.id)) return node.Destroy();
  monsters[slot] = monster;
  monster.spawnIdx = static_cast<int>(slot);
  node.position = HomeScenery::kSpawnSpots[slot];
  monster.SetFlyArea();
  HomeScenery::CastShadow(node);
}

// Each branch tests the name together with its condition, so a click that is not allowed now falls
// through them all and has no effect beyond the sound.
void HomeSceneController::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  Core& core = Core::Instance();
  TutorialManager& tutorial = *core.tutorialManager;
  const bool hasPut = TutorialManager::isFirstMonsterPutIntoHome;
  const bool hasFed = TutorialManager::isFirstFeedMonstersDone;
  const bool isLearningUpgrades = tutorial.currentTutorialId == "upgrade_monster";
  // While a lesson's hand points at one of the home's buttons, the window of another would be taken for the one that
  // the lesson waits for, or lead away from the step for good.
  const TutorialDataRow* const step = tutorial.ShownStep();
  const bool mayStray = isVisiting || !step || step->_HandAt.empty();

  // Between the first placing and the first feeding this button is shut and "feed" is open, which
  // leaves feeding as the way on. The upgrade lesson shuts "feed" and "garden" but not this one.
  if (btnName == "monsters" && (!hasPut || hasFed)) {
    tutorial.TriggerTutorial("button_clicked");
    core.windowManager->ShowWindow("WMonsters");
  } else if (btnName == "feed" && hasPut && !isLearningUpgrades) {
    RequestFeed();
  } else if (btnName == "social" && mayStray) {
    core.windowManager->ShowWindow("WSocial");
  } else if (btnName == "garden" && hasFed && !isLearningUpgrades) {
    GoToGarden();
  } else if (btnName == "back") {
    // Has to be cleared before the load, since the next home reads it in Awake and Start.
    isVisiting = false;
    core.LoadScene(SceneID::HomeScene);
  } else if (btnName == "refill" && mayStray) {
    core.firebaseManager->RefillPrizeToken(false);
  }
}

// For a visit the friend's details go into the garden's statics before VisitGarden is called with
// the id. That branch neither sets the garden's flags nor loads the scene itself.
void HomeSceneController::GoToGarden() {
  if (isVisiting) {
    GardenSceneController::visitedPlayerName = visitedPlayerName;
    GardenSceneController::visitedPlayerLevel = visitedPlayerLevel;
    GardenSceneController::visitedPlayerTotalExp = visitedPlayerTotalExp;
    GardenSceneController::visitedPlayerFbId = visitedPlayerFbId;
    Core::Instance().firebaseManager->VisitGarden(visitedPlayerId);
  } else {
    // Statics outlive a scene, so values left from an earlier visit would otherwise carry over
    // into the own garden.
    GardenSceneController::isVisiting = false;
    GardenSceneController::isInactive = false;
    Core::Instance().LoadScene(SceneID::GardenScene);
  }
}

// Offers at most one prompt, in this order: the connect window, the hint about free places, the
// hint about shop rewards. The first check uses up the connect offer even if a login or link keeps
// the window from showing.
Routine HomeSceneController::WaitForPopup() {
  if (IsDevelopmentBuild()) Log::Info("WAIT FOR POPUP!");
  const Core& core = Core::Instance();
  co_await Until([&core] { return !core.isLoadingScene; });
  core.windowManager->ShowAllQueuedInfo();

  const bool isFirstCheck = !std::exchange(connectFBPopUpShown, true);
  if (isFirstCheck && !core.facebookManager->IsLoggedIn() && !SaveManager::playerData.IsLinked()) {
    core.windowManager->ShowWindow("WConnectFB");
  } else if (LineUp::CanPutMoreMonsters()) {
    HintAt(*monstersButton, "Put Monsters",
           fmt::format("You can put as many as {0} monsters inside your home; more monsters mean more rewards when you "
                       "feed them!",
                       Constants::MAX_MONSTERS_IN_HOME),
           TooltipArrow::RIGHT_BOTTOM);
  } else if (core.notificationsManager->HasNotification(NotificationID::ShopButton)) {
    HintAt(*core.menuController->menuButtons[MenuController::kShop]->Get<Button>(), "Free Rewards!",
           "Free rewards available! Hurry up claim all of these before they expire!", TooltipArrow::BOTTOM_LEFT);
  }
}

}  // namespace yumblet

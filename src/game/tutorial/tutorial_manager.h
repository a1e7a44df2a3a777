#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/enum_names.h"
#include "game/core/hold_counter.h"

namespace yumblet {

class AlienController;
class Text;
struct TutorialDataRow;

// Plays the tutorials of TutorialData. It knows nothing of gardens or windows: the game reports what the player did as
// triggers and carries out the actions that are announced, and the script binds the two together.
class TutorialManager : public Component {
 public:
  // Where the hand comes from: below its target, from the lower left, or from above.
  enum class HandAnim { tap_bottom, tap_bottom_left, tap_upper };

  // Works the progress flags out afresh.
  TutorialManager();

  // Starts the tutorial if none runs and the player is ready for it. `currentTutorialId` is set on return, so of a
  // chain of checks the first that holds wins.
  void CheckForTutorial(std::string_view tutorialId);
  // Reports an event of the game. Ignored unless the running tutorial waits for it.
  void TriggerTutorial(std::string_view trigger);
  // Hides the step that is shown. Hiding the last one ends the tutorial.
  void HideTutorial();
  void EndTutorial(bool sendAnalytics = true);

  // Sets the progress flags that the player's state supports. It never clears one.
  static void RefreshTutorialState();
  // The built-in neighbour's garden has been begun but not emptied.
  static bool IsVisitNeighborDummyActive();

  // These make the bubble, the hand and the guide where they are missing.
  void InitResources();
  void InitializeHand();

  // Points at the active object of that name, in the interface or in the world. No name means the screen's centre.
  void ShowHand(std::string_view handAt, std::string_view anim);
  // A hint outside tutorials, which goes by itself after two seconds.
  void ShowHandWithInitializationOnce(std::string_view handAt, HandAnim anim);
  void HideHand();
  void SetHandAsLastSibling();
  // Lifts the hand over a lifted monster card, and puts it back.
  void SetHandToTop();
  void SetHandToNormal();

  // Shows the how-to-play picture until it is tapped away.
  void ShowGameplayFlow(Action onDismiss = {});

  // The step on screen, or null.
  const TutorialDataRow* ShownStep() const;

  Ref<AlienController> alienController;
  Ref<Node> tutorialBubble;
  Ref<Text> tutorialBubbleText;
  Ref<Node> infoText;
  Ref<Node> hand;

  // A step's appear action when it is shown, and its hide action when it is hidden.
  Event<const std::string&> OnTutorialAction;

  // Empty while no tutorial runs.
  std::string currentTutorialId;
  // The step that was shown last, or -1 before the first.
  int currentTutorialIdx = -1;
  // While it is set, a tap does not continue.
  bool blockFingerTap = false;

  // Progress is never saved: these follow from the player's state.
  static inline bool isCaughtFirstMonster = false;
  static inline bool isCaughtSecondMonster = false;
  static inline bool isCaughtThirdMonster = false;
  static inline bool isFirstRespawnPressed = false;
  static inline bool isFirstPrizesSet = false;
  static inline bool isFirstRefillPressed = false;
  static inline bool isFirstMonsterPutIntoHome = false;
  static inline bool isFirstFeedMonstersDone = false;
  static inline bool isFeatherEverUsed = false;

 private:
  void Awake() override;

  Routine ShowTutorial(std::string tutorialId);
  Routine AdvanceTutorial(std::string trigger);
  // Blocks input until the guide exists and no scene is loading.
  Routine WaitForGuide();
  void ReportStep(int index) const;
  void ShowStep(const TutorialDataRow& step);
  void OnFingerTap();
  void EndTapWait();
  const TutorialDataRow* StepAt(int index) const;

  void LoadGuide();
  void BringGuideIn(const TutorialDataRow& step);
  void SendGuideAway();
  void PlayTalkingSound();

  std::span<const TutorialDataRow> currentTutorialData_;
  bool waitForTapToContinue_ = false;
  Hold tapBlock_;
  JobHandle bubbleTween_;
  int lastTalkingSoundIdx_ = 0;
  bool willTriggerHideAction_ = false;
  bool isLoadingGuide_ = false;
};

constexpr auto EnumNames(TutorialManager::HandAnim) { return Names("tap_bottom", "tap_bottom_left", "tap_upper"); }

}  // namespace yumblet

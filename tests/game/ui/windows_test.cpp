/*
 * Tests the window stack and the dialogs built on it: the order of a window's callbacks, which
 * window a tap or the back key reaches, and which answer a dialog gives when it closes. The stack
 * tests register recording windows that write their callbacks to one shared list, which the tests
 * empty between steps. The dialog tests use the game's own windows and collect answers through
 * callbacks. The consent tests start a game without a saved player, so that the boot stops at the
 * consent window.
 */
#include "engine/application.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/placement.h"
#include "engine/scene/scenes.h"
#include "game/core/constants.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/dialogs/w_gdpr_consent.h"
#include "game/ui/global_popup_manager.h"
#include "game/ui/window.h"
#include "support/engine/sight.h"
#include "ui_fixture.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all recording windows and by the tests' own actions, so one list shows how their calls
// interleave. It outlives a single test: one that has opened windows before the part it checks
// calls TakeHooks first.
std::vector<std::string> hooks;

std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

// Writes each callback down under the name of its node, which tells stacked windows apart. A new
// callback in Window has to be overridden here before the tests can see it.
class Recorder : public Window {
  void InitWithData(const std::any&) override { Note("Init"); }
  void OnWindowActivated() override { Note("Activated"); }
  void OnWindowOpened() override { Note("Opened"); }
  void OnWindowReactivated() override { Note("Reactivated"); }
  void OnWindowDeactivated() override { Note("Deactivated"); }
  void OnWindowBeginClose() override { Note("BeginClose"); }
  void OnWindowClosed() override { Note("Closed"); }

  void Note(const std::string& hook) const { hooks.push_back(GetNode().name + " " + hook); }
};

class WindowStack : public UiTest {
 protected:
  WindowStack() {
    // The key's folder is not part of the window's name: "folder/B" opens a window called "B", the
    // name found in the recorded hooks and in TopWindow.
    for (const char* key : {"A", "folder/B"}) RegisterWindow(key, [](Node& root) { root.Add<Recorder>(); });
  }
};

TEST_F(WindowStack, HooksComeInOrderEvenWhileTheGameIsPaused) {
  // Stops game time, so windows must animate and finish on time that ignores the scale.
  Time::scale = 0;
  Windows().ShowWindow("A", 1, true, [](Node&) { hooks.emplace_back("action"); });
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("A Init", "A Activated", "A Opened", "action"));
  Windows().ShowWindow("folder/B", {}, false, [](Node&) { hooks.emplace_back("action"); });
  Settle();
  // Shown with no data and a false third argument, B gets no Init, and it gets Reactivated in
  // place of Opened, after the action and not before it. The covered window is deactivated before
  // the new one is activated.
  EXPECT_THAT(TakeHooks(), ElementsAre("A Deactivated", "B Activated", "action", "B Reactivated"));

  Windows().CloseActiveWindow(true, [] { hooks.emplace_back("action"); });
  // Comes while B is still closing and must do nothing: it may neither begin B's closing again nor
  // go on to close A. That is why the list below holds a single BeginClose.
  Windows().CloseActiveWindow();
  game.Run(0.1F);
  EXPECT_EQ(TopWindow(), "B");
  Settle();
  EXPECT_THAT(TakeHooks(),
              ElementsAre("B BeginClose", "B Deactivated", "A Activated", "A Reactivated", "B Closed", "action"));
  EXPECT_THAT(sounds.Take(), ElementsAre("pop"));
}

TEST_F(WindowStack, ClosingACoveredWindowLeavesTheTopAndClosingAllLeavesNothing) {
  Open("A");
  Open("folder/B");
  // The same key opens a second window, so the stack is now A, B, A.
  Open("A");
  TakeHooks();
  Scenes::Find("B")->Get<WindowController>()->CloseWindow();
  Settle();
  // B was not the active window, so it gets no Deactivated, and neither A hears anything.
  EXPECT_THAT(TakeHooks(), ElementsAre("B BeginClose", "B Closed"));

  Windows().CloseAllWindow();
  // Checked without letting a frame pass, so closing all of them has to finish within the call.
  // The lower A is activated for a moment when the upper one goes, and then closes without a
  // Deactivated.
  EXPECT_THAT(TakeHooks(), ElementsAre("A BeginClose", "A Deactivated", "A Activated", "A Reactivated", "A Closed",
                                       "A BeginClose", "A Closed"));
  game.Step();
  EXPECT_FALSE(game.IsShowing("Black BG"));
  EXPECT_EQ(Windows().GetWindowController<Recorder>(), nullptr);
}

TEST_F(WindowStack, ThePlayerClosesOneWindowAtATimeAndOnlyWhenAllowed) {
  Open("A");
  Open("folder/B");
  // Presses back right after the tap, while a window closed by the tap is still on its way out.
  // The two together may therefore close one window at most.
  const auto tryBothWays = [this] {
    game.TapAt(kOutside);
    BackAndSettle();
  };
  {
    // Blocks input for as long as the hold lives, which is to the end of this scope.
    const Hold block = Core::Instance().blockInput.Take();
    tryBothWays();
  }
  WindowController& top = *Windows().currentActiveWindow()->Get<WindowController>();
  // Despite its name, the flag also governs taps on the dim: both ways are tried and B stays.
  top.closableByPressingBack = false;
  tryBothWays();
  ASSERT_EQ(TopWindow(), "B");

  top.closableByPressingBack = true;
  tryBothWays();
  EXPECT_EQ(TopWindow(), "A");
  BackAndSettle();
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(WindowStack, ATouchOnTheDimBeforeTheNextWindowArrivesLeavesTheOneBelow) {
  Open("A");
  Windows().ShowWindow("folder/B");
  // The dim is raised at once, and the window comes a frame later.
  game.TapAt(kOutside);
  // Neither the tap nor the key may close A, which is still the newest window that has arrived,
  // nor stop B from arriving.
  game.PressBack();
  Settle();
  EXPECT_EQ(TopWindow(), "B");
  BackAndSettle();
  EXPECT_EQ(TopWindow(), "A");
}

// The how-to-play card and the global popup lie over every window: the back key is theirs while they show.
TEST_F(WindowStack, TheBackKeyGoesToWhatIsOnTop) {
  // The card is not on the window stack, so TopWindow cannot tell whether it shows; its node is
  // looked up instead.
  const auto isCardShowing = [] { return Scenes::Find("gameplay_flow") != nullptr; };
  Open("WSettings");
  TapAndSettle("How to Play Button");
  ASSERT_TRUE(isCardShowing());
  BackAndSettle();
  EXPECT_FALSE(isCardShowing());
  EXPECT_EQ(TopWindow(), "WSettings");

  GlobalPopupManager& popup = *Core::Instance().globalPopupManager;
  popup.ShowPopupMessage("Stays", "Title");
  // The popup takes the key without closing and without passing it on to the settings beneath.
  BackAndSettle();
  EXPECT_TRUE(game.IsShowing("Global Popup Screen"));
  EXPECT_EQ(TopWindow(), "WSettings");
  TapAndSettle("Popup Button");
  BackAndSettle();
  EXPECT_EQ(TopWindow(), "");

  // The card that the prize machine shows by itself, over no window.
  Core::Instance().tutorialManager->ShowGameplayFlow();
  Settle();
  BackAndSettle();
  EXPECT_FALSE(isCardShowing());
  // An empty stack here shows that the key was spent on the card alone. Only the next press, with
  // nothing left to close, asks about quitting.
  EXPECT_EQ(TopWindow(), "");
  BackAndSettle();
  EXPECT_TRUE(game.IsTextShowing("Are you sure you want to quit?"));
}

// The title's ribbon reaches out over the dim above the panel, yet it is the window's: taps on it close
// nothing and reach nothing below, such as the notifications switch under the redeem-code window.
TEST_F(WindowStack, ATapOnAnyPartOfAWindowDrawnOverTheDimKeepsItOpen) {
  Open("WSettings");
  TapAndSettle("Redeem Code Button");
  ASSERT_EQ(TopWindow(), "WRedeemCode");
  const bool wasOff = LocalSaveManager::localData.isNotificationsOff;
  const Rect ribbon = Placement::Of(Scenes::Find("WRedeemCode")->Child("Dialog/Ribbon")).VisibleRect();
  for (const Vec2 fraction : {Vec2(0.5F, 0.95F), Vec2(0.08F, 0.85F), Vec2(0.92F, 0.85F)}) {
    // The touch must land on the dim, for otherwise the taps would not test how the window tells
    // its own ribbon from the dim around it. The message says what a failure here would mean.
    ASSERT_EQ(Scenes::Find("Black BG"), HitTest(ribbon.At(fraction))) << "The ribbon itself takes the touch";
    game.TapAt(ribbon.At(fraction));
    Settle();
    EXPECT_EQ(TopWindow(), "WRedeemCode") << "After a tap at " << fraction.x << ", " << fraction.y;
  }
  EXPECT_EQ(LocalSaveManager::localData.isNotificationsOff, wasOff);
  game.Screenshot("redeem_code_after_taps_on_its_ribbon");
  // An ordinary tap on the dim must still close the window, so the ribbon's protection may not
  // cover the whole backdrop.
  game.TapAt(kOutside);
  Settle();
  EXPECT_EQ(TopWindow(), "WSettings");
}

using Dialogs = UiTest;

TEST_F(Dialogs, ADoubleTapConfirmsOnceAndEveryOtherWayOutDeclines) {
  std::vector<std::string> answers;
  const auto ask = [&] {
    Windows().ShowConfirmationWindow(
        "Title", "Sure?", [&] { answers.emplace_back("yes"); }, [&] { answers.emplace_back("no"); });
    Settle();
  };
  ask();
  // The places are kept, and not the names, so the later taps can land where a button was even
  // when its dialog is already closing.
  const Vec2 yes = Scenes::Find("Yes Btn")->WorldPosition();
  const Vec2 no = Scenes::Find("No Btn")->WorldPosition();
  game.TapAt(yes);
  game.TapAt(yes);
  // The answer is given only once the dialog has closed, so nothing is recorded straight after the
  // taps.
  EXPECT_THAT(answers, IsEmpty());
  Settle();
  ask();
  game.TapAt(no);
  game.TapAt(yes);
  Settle();
  ask();
  BackAndSettle();
  ask();
  game.TapAt(kOutside);
  Settle();
  // The answers in order: two taps on Yes give one "yes"; No followed by Yes stays "no"; the back
  // key and a tap on the dim each give "no".
  EXPECT_THAT(answers, ElementsAre("yes", "no", "no", "no"));
}

TEST_F(Dialogs, ATutorialLeavesOnlyTheConfirmingButton) {
  Windows().ShowConfirmationWindow("", "Sure?");
  Settle();
  // Sent after the dialog has opened, so the restriction must apply to a window already showing.
  Core::Instance().tutorialManager->OnTutorialAction("disable_close_window");
  TapAndSettle("No Btn");
  BackAndSettle();
  EXPECT_EQ(TopWindow(), "WConfirmation");
  TapAndSettle("Yes Btn");
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(Dialogs, InfosStackAndRunTheirActionHoweverTheyClose) {
  int closed = 0;
  Windows().ShowInfo("First", "", true, [&] { ++closed; });
  Windows().ShowInfo("Second", "News", true, [&] { ++closed; }, "Claim", "yellow_button");
  Settle();
  // Closes "Second", which lies on top, and must run its action as a button would. "First" then
  // shows, with "Info" in place of the empty title it was given.
  BackAndSettle();
  EXPECT_EQ(game.TextOf("WInfo/Title"), "Info");
  EXPECT_EQ(game.TextOf("WInfo/Message"), "First");
  TapAndSettle("OK Button");
  EXPECT_EQ(closed, 2);
}

TEST_F(Dialogs, OnlyItsButtonClosesTheGlobalPopup) {
  GlobalPopupManager& popup = *Core::Instance().globalPopupManager;
  int presses = 0;
  // The last argument, false, keeps the popup open after a press, so its action can run twice.
  popup.ShowPopupMessage("Stays", "Title", [&] { ++presses; }, "Again", false);
  Windows().CloseAllWindow();
  game.TapAt(kOutside);
  TapAndSettle("Popup Button");
  TapAndSettle("Popup Button");
  EXPECT_EQ(presses, 2);

  popup.ShowPopupMessage("Goes");
  EXPECT_FALSE(game.IsShowing("Global Popup Screen/Title"));
  TapAndSettle("Popup Button");
  EXPECT_FALSE(game.IsShowing("Global Popup Screen"));
  // The later message brought no action of its own, and the one from the earlier message must not
  // run again.
  EXPECT_EQ(presses, 2);
}

TEST_F(Dialogs, ARatingLeadsToTheStoreOrToAMail) {
  Open("WReview", false);
  TapAndSettle("Rate Button");
  Open("WReview", false);
  // Four stars lead to the store, as did leaving the stars untouched above; three lead to a mail
  // below.
  game.Tap("Star 4");
  TapAndSettle("Rate Button");
  EXPECT_FALSE(Application::IsQuitRequested());

  Open("WReview", true);
  // Dragging across the stars rates by where the finger lifts: three are lit and the fourth is
  // not. Opened with true, the window also makes the game quit after the rating.
  game.Swipe(Scenes::Find("Star 1")->WorldPosition(), Scenes::Find("Star 3")->WorldPosition());
  EXPECT_TRUE(game.IsShowing("Star 3/Icon"));
  EXPECT_FALSE(game.IsShowing("Star 4/Icon"));
  game.Tap("Rate Button");
  EXPECT_THAT(game.desktop.openedLinks,
              ElementsAre(Constants::STORE_LINK_ANDROID, Constants::STORE_LINK_ANDROID,
                          testing::HasSubstr("?subject=Yumblet%20Feedback%20-%203%E2%98%85&body=Please%20let")));
  EXPECT_TRUE(game.RunUntil(Application::IsQuitRequested, 1));
}

// Closing the consent by the dim or the back key would let the player past it unasked, so both
// must leave Accept there to be tapped.
TEST(Consent, OnlyAcceptingLeadsOn) {
  GameDriver game;
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Accept Button"); }));
  game.Tap("Privacy Policy Button");
  game.TapAt({712, 8});
  game.PressBack();
  game.Run(1);
  EXPECT_THAT(game.desktop.openedLinks, ElementsAre(Constants::PRIVACY_POLICY_URL));
  EXPECT_TRUE(game.Tap("Accept Button"));
  EXPECT_TRUE(game.WaitForScene(SceneID::GardenScene));
}

// The notice lies above the consent with a dim of its own, so the consent's Accept takes no touch while it shows.
TEST(Consent, ThePolicyThatNoBrowserOpensIsNamedAboveIt) {
  GameDriver game;
  game.desktop.canOpenLinks = false;
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Accept Button"); }));
  // Taken before the notice covers the button, so that the same spot can be probed and tapped
  // while it is covered.
  const std::optional<Vec2> accept = Reach::Of("Accept Button").position;
  ASSERT_TRUE(accept);
  game.Tap("Privacy Policy Button");
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("OK Button"); }, 2));
  EXPECT_TRUE(game.IsTextShowing(Constants::PRIVACY_POLICY_URL));
  EXPECT_FALSE(game.CanTap("Accept Button"));
  EXPECT_EQ(Scenes::Find("Black BG"), HitTest(*accept));
  game.Screenshot("consent_under_no_browser");
  game.TapAt(*accept);
  game.Run(1);
  EXPECT_FALSE(WGDPRConsent::gdprConsentAccepted);
  game.Tap("OK Button");
  // The consent goes back to lying above the boot's touch blocker, not under it.
  ASSERT_TRUE(game.RunUntil([] { return !Scenes::Find("WInfo"); }, 2));
  EXPECT_EQ(Scenes::Find("WGDPRConsent")->Parent(), Core::Instance().topLayerCanvas.Get());
  ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Accept Button"); }, 2));
  ASSERT_TRUE(game.Tap("Accept Button"));
  EXPECT_TRUE(game.WaitForScene(SceneID::GardenScene));
}

}  // namespace
}  // namespace yumblet

/*
 * Drives tutorials in an otherwise empty scene and checks what the player sees, hears and can
 * touch. Tests open a tutorial's gate, start it, and then move it on either with raw triggers or
 * with a follower that acts as the player. The fixture records the actions the tutorial sends out,
 * while sounds and analytics are read from their own journals. The gallery at the end runs on
 * several screen shapes, takes screenshots and checks that the bubble fits.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "game/data/tutorial_data.h"
#include "game/garden/alien/alien_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/services/analytics_manager.h"
#include "game/tutorial/garden_tutorial_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"
#include "platform/kit/kit.h"
#include "support/engine/sound_spy.h"
#include "support/game/empty_scene_fixture.h"
#include "support/game/journals.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TutorialTest : public EmptySceneFixture {
 protected:
  // Sending is switched on for the tests that read analytics events. The listener stays for the
  // whole test, so the recorded actions pile up in the order they were sent.
  explicit TutorialTest(Vec2 screen = {720, 1280}) : EmptySceneFixture({.player = NewPlayer(), .screen = screen}) {
    core.analyticsManager->isSending = true;
    Tutorial().Listen(Tutorial().OnTutorialAction, [this](const std::string& action) { actions.push_back(action); });
  }

  TutorialManager& Tutorial() { return *core.tutorialManager; }

  // A failed assertion here leaves only this helper, and the test that called it runs on.
  void Start(std::string_view tutorialId) {
    Tutorial().CheckForTutorial(tutorialId);
    ASSERT_EQ(Tutorial().currentTutorialId, tutorialId);
  }

  // The intro's gate is this static flag, so it must be raised before the check.
  void StartIntro() {
    GardenSceneController::isFirstMonstersJustGenerated = true;
    Start("intro");
  }

  // The triggers come back to back with no frame between them, so a test can show that a step
  // ignores those it does not wait for.
  void Trigger(std::initializer_list<const char*> triggers) {
    for (const char* trigger : triggers) Tutorial().TriggerTutorial(trigger);
  }

  // Gives the button a canvas of its own and returns that canvas, not the button, so that a caller
  // can hang more under it.
  Node& AddButton(std::string name, Vec2 anchor, Vec2 at, Action onClick = [] {}) {
    using namespace kit;
    const Piece button = RoundButton(std::move(name), "catch_icon", Skin::Red, 140).Anchor(anchor, at.x, at.y);
    Node& canvas = Node::Create("Canvas");
    ScreenCanvas("Canvas", 0, {button.OnClick(Tutorial(), std::move(onClick))}).Fill(canvas);
    return canvas;
  }

  void TapAnywhere() { game.TapAt(Screen::size / 2.F); }

  std::vector<std::string> actions;
};

// The tap after 0.6 seconds comes too early and leaves the first line standing. By 1.1 seconds the
// step shows its info text, and then blockFingerTap alone holds back the tap. The input block is
// counted, so 1 while the step shows and 0 at the end prove that it was taken once and given back.
TEST_F(TutorialTest, TheIntroWaitsForItsBubbleAndBlocksInputOnlyWhileItShows) {
  SoundSpy sounds;
  StartIntro();
  game.Run(0.6F);
  TapAnywhere();
  game.Run(0.5F);
  EXPECT_TRUE(game.IsTextShowing("Welcome to Yumblet!"));
  EXPECT_TRUE(game.IsShowing("Info Text"));
  Tutorial().blockFingerTap = true;
  TapAnywhere();
  EXPECT_EQ(Tutorial().currentTutorialIdx, 0);
  EXPECT_EQ(core.blockInput.Count(), 1);
  Tutorial().blockFingerTap = false;

  ASSERT_TRUE(FollowTutorial(game, "intro"));
  game.Run(0.6F);
  EXPECT_THAT(actions, ElementsAre("check_for_control_tut"));
  EXPECT_THAT(sounds.Take(), ElementsAre("alien_talking_1", "pop", "alien_talking_2", "pop"));
  EXPECT_THAT(AnalyticsEvents(game), ElementsAre("first_interaction"));
  EXPECT_EQ(core.blockInput.Count(), 0);
  EXPECT_FALSE(game.IsShowing("Tutorial Bubble Text"));
  EXPECT_FALSE(Tutorial().alienController->GetNode().IsActive());
}

TEST_F(TutorialTest, APlayerFollowsGuideAndHandThroughAWindow) {
  // The trigger goes first, so the tutorial hears of the click before the window opens over the
  // scene.
  AddButton("Respawn Button", kit::kTopRight, {-100, -200}, [this] {
    Trigger({"button_clicked"});
    core.windowManager->ShowConfirmationWindow("Respawn Monsters", "For free?");
  });
  // Opens the gate of respawn_monsters, which has to be done before Start.
  TutorialManager::isCaughtThirdMonster = true;
  Start("respawn_monsters");

  ASSERT_TRUE(FollowTutorial(game, "respawn_monsters"));
  ASSERT_TRUE(game.WaitUntilAtRest());
  EXPECT_EQ(core.windowManager->currentActiveWindow(), nullptr);
  EXPECT_FALSE(HandSpot());
  EXPECT_THAT(actions, ElementsAre("disable_close_window"));
  const auto events = AnalyticsEvents(game, "tutorial_");
  // Stops here on a wrong count, since the lines below index into the list. The begin event sits
  // at 0, step 5 at 5 and the completion at 6.
  ASSERT_EQ(events.size(), 7);
  EXPECT_EQ(events.front(), "tutorial_begin respawn_monsters");
  EXPECT_EQ(events[5], "tutorial_step respawn_monsters 5");
  EXPECT_EQ(events.back(), "tutorial_complete respawn_monsters");
}

TEST_F(TutorialTest, TriggersMoveOnlyTheStepThatWaitsForThem) {
  Start("drone_control");
  // These come before the first step has had time to appear, and the index is still 0 afterwards.
  Trigger({"button_clicked", "claw_loaded"});
  game.Run(1);
  Trigger({"claw_dropped", "moved_left"});
  EXPECT_EQ(Tutorial().currentTutorialIdx, 0);
  EXPECT_TRUE(Tutorial().ShownStep());

  // The click takes the shown step away at once, without waiting for a frame.
  Trigger({"button_clicked"});
  EXPECT_FALSE(Tutorial().ShownStep());
  // Not every trigger is worth a step: from the click to moved_left there are five, yet the index
  // goes only from 0 to 3. The second moved_right below is likewise a repeat that adds no action.
  Trigger({"claw_loaded", "claw_dropped", "dropped_a_sec", "moved_left"});
  EXPECT_EQ(Tutorial().currentTutorialIdx, 3);
  Trigger({"moved_right", "moved_right", "monster_detected", "claw_lifted"});
  EXPECT_THAT(actions, ElementsAre("show_move_tutor", "show_move_right", "hide_move_tutor", "pause_game"));

  // As a catch that fails while the last step waits for its tap.
  Tutorial().EndTutorial(false);
  Tutorial().HideTutorial();
  // Answers the pause_game sent above. A tutorial broken off in its last step must neither leave
  // the game paused nor keep the input blocked.
  EXPECT_EQ(actions.back(), "resume_game");
  EXPECT_EQ(core.blockInput.Count(), 0);
  EXPECT_THAT(AnalyticsEvents(game, "tutorial_complete"), IsEmpty());
  // Ending with false has not counted as completion, so the same tutorial can start again.
  Start("drone_control");
}

TEST_F(TutorialTest, ATutorialOutlivesASceneChangeWithANewGuide) {
  player.alienMons = 15;
  GardenSceneController::isVisiting = true;
  GardenSceneController::visitedPlayerId = "_alien";
  Start("visit_completed");
  ASSERT_TRUE(FollowStep(game) && FollowStep(game));
  EXPECT_THAT(actions, ElementsAre("go_back"));
  // The reference does not keep the guide alive; it turns false once the guide is destroyed, which
  // is checked below.
  const Ref<AlienController> firstGuide = Tutorial().alienController;

  // The old guide still exists when the trigger comes, and goes while the step waits for the scene.
  core.LoadScene(SceneID::HomeScene);
  // No frame has run since the scene was asked for, so the trigger arrives during the change.
  Trigger({"catch_ready"});
  ASSERT_TRUE(FollowTutorial(game, "visit_completed", {}, 4));
  EXPECT_FALSE(firstGuide);
  EXPECT_EQ(Scenes::FindAllOfType<AlienController>().size(), 1);
  // Step 2 is reported twice in this run, across the change of scene.
  EXPECT_THAT(AnalyticsEvents(game, "tutorial_step"), testing::Contains("tutorial_step visit_completed 2").Times(2));
  Trigger({"social_clicked"});
  EXPECT_EQ(Tutorial().currentTutorialId, "");
  EXPECT_EQ(core.blockInput.Count(), 0);
}

// The flag is raised by hand to a value the loaded save does not bear out. It must be false again
// after the new start, and the intro must neither go on nor leave its bubble.
TEST_F(TutorialTest, AReinitialisationDropsTheTutorialAndItsBlockAndWorksTheFlagsOutAfresh) {
  StartIntro();
  game.Run(1);
  TutorialManager::isFeatherEverUsed = true;
  core.ReInit(SaveManager::LoadGame());
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  EXPECT_EQ(Tutorial().currentTutorialId, "");
  EXPECT_FALSE(TutorialManager::isFeatherEverUsed);
  EXPECT_FALSE(game.IsTextShowing("Welcome"));
}

TEST_F(TutorialTest, TheHandFindsWorldObjectsAndAHintGoesByItself) {
  // The rock lies at (1, -3) from the camera. At 100 pixels to a unit and with the screen's centre
  // at (360, 640), the hand belongs at (460, 340).
  Node::Create("Rock").position = {2, -3};
  Camera::Main()->GetNode().position = {1, 0};
  const auto hint = [this] { Tutorial().ShowHandWithInitializationOnce("Rock", TutorialManager::HandAnim::tap_upper); };
  hint();
  game.Run(1.5F);
  EXPECT_LT(glm::distance(HandSpot().value(), {460, 340}), 0.1F);
  // Asking again starts the hint's time afresh. It is still there 1.5 seconds after this second
  // call, 3 seconds after the first, and gone at 2.1.
  hint();
  game.Run(1.5F);
  EXPECT_TRUE(HandSpot());
  game.Run(0.6F);
  EXPECT_FALSE(HandSpot());

  Tutorial().ShowHand("", "tap_bottom");
  // A name that is not found is logged, and the hand stands at the centre of the screen instead of
  // failing.
  Tutorial().ShowHand("Nothing", "tap_bottom");
  EXPECT_THAT(game.log.Text(), HasSubstr("Show Hand At Not Found!: Nothing"));
  EXPECT_LT(glm::distance(HandSpot().value(), {360, 640}), 0.1F);

  // Raising the hand gives it a canvas of its own that sorts above the overlay, and must not move
  // it. Going back to normal removes that canvas.
  Tutorial().SetHandToTop();
  game.Run(0.1F);
  EXPECT_EQ(Tutorial().hand->Get<Canvas>()->sortingOrder, Canvas::Of(*core.overlayCanvas)->sortingOrder + 13);
  EXPECT_LT(glm::distance(HandSpot().value(), {360, 640}), 0.1F);
  Tutorial().SetHandToNormal();
  EXPECT_FALSE(InRole<Canvas>(*Tutorial().hand));
}

// The button lies at the centre, right where the taps land, so a tap that slips past the picture
// fails the test. The tap at 0.2 seconds is ignored and the one at 0.6 dismisses; the callback
// runs once for both.
TEST_F(TutorialTest, TheHowToPlayPictureIgnoresAHastyTapAndShieldsWhatLiesUnderIt) {
  int dismissals = 0;
  AddButton("Button", kit::kCenter, {0, 0}, [] { ADD_FAILURE() << "The tap went through."; });
  Tutorial().ShowGameplayFlow([&] { ++dismissals; });
  game.Run(0.2F);
  TapAnywhere();
  game.Run(0.4F);
  EXPECT_TRUE(game.IsShowing("gameplay_flow"));
  TapAnywhere();
  game.Step();
  EXPECT_FALSE(game.IsShowing("gameplay_flow"));
  EXPECT_EQ(dismissals, 1);
}

class TutorialGallery : public TutorialTest, public testing::WithParamInterface<Vec2> {
 protected:
  // GetParam is static, so it may be used here before the parameter base is constructed.
  TutorialGallery() : TutorialTest(GetParam()) {}

  void Shoot(std::string_view name) {
    // Lets the movements play out before the picture is taken. The size in the name keeps the
    // shapes apart, as in tutorial_intro_720x1280.
    game.Run(1.25F);
    game.Screenshot(fmt::format("tutorial_{}_{}x{}", name, Screen::size.x, Screen::size.y));
  }
};

TEST_P(TutorialGallery, GuideHandAndDemo) {
  Node& canvas = AddButton("Claw Trigger Button", kit::kBottom, {0, 110});
  StartIntro();
  Shoot("intro");
  ASSERT_TRUE(FollowTutorial(game, "intro"));
  Start("drone_control");
  Shoot("hand");

  Trigger({"claw_loaded", "dropped_a_sec"});
  // The test puts up the demo itself, under the button's canvas, and below also turns it to the
  // right by hand.
  Node& demo = Templates::Instantiate("move_claw_tutorial", &canvas);
  Shoot("move_left");
  EXPECT_TRUE(GardenTutorialController::isActive);
  Trigger({"moved_left"});
  demo.Get<GardenTutorialController>()->PlayRight();
  Shoot("move_right");
  Trigger({"moved_right"});
  // The demo is checked a frame after the trigger that ends it.
  game.Step();
  EXPECT_FALSE(GardenTutorialController::isActive);

  Tutorial().EndTutorial();
  Tutorial().ShowGameplayFlow();
  Shoot("how_to_play");
}

TEST_P(TutorialGallery, EveryLineStaysOnTheScreenWithItsTagsUnderstood) {
  StartIntro();
  game.Run(1);
  Node& bubble = *Tutorial().tutorialBubble;
  for (const TutorialDataRow& row : TutorialData::Instance().Rows) {
    if (row._Text.empty()) continue;
    // Writes each line straight into the bubble of the running intro instead of playing every
    // tutorial. The height comes from the row: a _YPosition of 1 puts the bubble at (1 + 0.7) *
    // 100 = 170.
    Tutorial().tutorialBubbleText->text = row._Text;
    bubble.position.y = (row._YPosition + 0.7F) * 100;
    game.Step();
    const Rect rect = bubble.WorldRect();
    // A rectangle equals its intersection with the safe area only if it lies wholly inside. A "<"
    // left in the plain text would be a tag the parser did not understand.
    EXPECT_EQ(rect.Intersection(Screen::safeArea), rect) << row._Text;
    EXPECT_THAT(Tutorial().tutorialBubbleText->PlainText(), testing::Not(HasSubstr("<")));
    if (row._Text.starts_with("Welcome to my place")) Shoot("long_line");
  }
}

// The names, such as 720x1280, hold only letters and digits, as GoogleTest demands of parameter
// names.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialGallery, testing::Values(Vec2(720, 1280), Vec2(720, 1560), Vec2(960, 1280)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yumblet

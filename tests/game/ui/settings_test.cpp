/*
 * Drives the settings window, and the dialogs reached from it, by taps, keys and typed text, then
 * checks what arrived on the disk, in the cloud save, in the sound system and in the desktop's
 * list of opened links. The fixture hands over a booted game with no window open, so a test first
 * opens its window by key. The helpers that settle give windows time to finish moving before the
 * next step.
 */
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui_fixture.h"

namespace yumblet {
namespace {

using Settings = UiTest;

// Reads the file again on each call, so a check sees what was really written and not the settings
// in memory. A missing save makes value() throw, which fails the test.
LocalData Stored() { return LocalSaveManager::LoadFromDisk().value(); }

TEST_F(Settings, SwitchesAreStoredAtOnceAndComeBackSilently) {
  Open("WSettings");
  for (const char* toggle : {"Music Toggle", "Notifications Toggle", "Both Toggle"}) TapAndSettle(toggle);
  EXPECT_TRUE(Stored().isMusicOff && Stored().isNotificationsOff && !Stored().isSoundOff);
  EXPECT_EQ(Stored().clawControlSetting, 2);
  EXPECT_TRUE(Sound::IsMusicMuted());
  EXPECT_TRUE(game.IsTextShowing("Use both gestures and buttons"));

  BackAndSettle();
  EXPECT_FALSE(game.IsShowing("Tooltip Widget"));
  // Empties the spy, so the next Take holds only what reopening the window plays. Putting the
  // switches into their stored positions must not sound like the player tapping them.
  sounds.Take();
  Open("WSettings");
  EXPECT_THAT(sounds.Take(), testing::IsEmpty());
  EXPECT_FALSE(game.IsShowing("Music Toggle/Checkmark"));
  EXPECT_TRUE(game.IsShowing("Gestures Toggle/Checkmark"));
  game.Tap("Music Toggle");
  EXPECT_FALSE(Stored().isMusicOff || Sound::IsMusicMuted());
}

TEST_F(Settings, GesturesCannotBeChosenDuringATutorial) {
  Open("WSettings");
  // The tutorial begins with the window already open, so the refusal has to happen at the tap and
  // not only while the window is being built.
  Core::Instance().tutorialManager->currentTutorialId = "respawn_monsters";
  game.Tap("Gestures Toggle");
  game.Tap("Sound Toggle");
  EXPECT_EQ(Stored().clawControlSetting, 0);
  EXPECT_TRUE(game.IsShowing("Button Toggle/Checkmark"));
  EXPECT_FALSE(game.IsShowing("Gestures Toggle/Checkmark"));
}

TEST_F(Settings, ANameIsCutAtTwentyCharactersSavedUnchangedAndShownLiterally) {
  Open("WSettings");
  TapAndSettle("Change Name Button");
  game.Type("<color=red>Zoë 123456789");
  game.Tap("Done Button");
  ASSERT_TRUE(game.WaitUntilAtRest());
  Settle();

  // The limit counts characters, not bytes: the tag takes 11, "Zoë" 3, the space 1 and "12345" 5,
  // which makes 20. In UTF-8 the ë takes two bytes, so a cut at 20 bytes would lose the 5. The tag
  // must survive as plain text.
  const std::string name = "<color=red>Zoë 12345";
  EXPECT_EQ(Windows().currentActiveWindow()->Find("Name Text")->Get<Text>()->PlainText(), name);
  EXPECT_EQ(game.CloudPlayer().playerName, name);
  EXPECT_EQ(SaveManager::LoadGame().value().playerName, name);
}

TEST_F(Settings, AForcedNameWindowClosesOnlyWithAName) {
  Open("WChangeName", true);
  EXPECT_FALSE(game.IsShowing("Cancel Button"));
  BackAndSettle();
  // The second Enter must not stack another notice: a single OK below has to lead straight back to
  // the name window.
  for (int press = 0; press < 2; ++press) {
    game.PressKey(EditKey::Enter);
    Settle();
  }
  EXPECT_TRUE(game.IsTextShowing("Name cannot be empty!"));
  TapAndSettle("OK Button");
  ASSERT_EQ(TopWindow(), "WChangeName");
  game.Type("Pip");
  game.PressKey(EditKey::Enter);
  Settle();
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(SaveManager::playerData.playerName, "Pip");
}

TEST_F(Settings, SupportMailsThePlayersIdAndNoCodeIsValid) {
  Open("WSettings");
  game.Tap("Support Button");
  // Decoded, the body starts with "PlayerID: ", the id, a line break (%0D%0A) and "Hi".
  // ElementsAre also demands that the tap opened exactly one link.
  EXPECT_THAT(game.desktop.openedLinks, testing::ElementsAre(testing::HasSubstr("?subject=Yumblet&body=PlayerID%3A%20" +
                                                                                game.UserId() + "%0D%0AHi")));
  TapAndSettle("Redeem Code Button");
  TapAndSettle("Redeem Button");
  EXPECT_TRUE(game.IsTextShowing("Invalid Code!"));
}

TEST_F(Settings, ALinkThatNoProgramTakesTellsThePlayerWhereItLeads) {
  game.desktop.canOpenLinks = false;
  Open("WSettings");
  TapAndSettle("Privacy Policy Button");
  ASSERT_EQ(TopWindow(), "WInfo");
  EXPECT_TRUE(game.IsTextShowing("No browser could be opened"));
  EXPECT_TRUE(game.IsTextShowing(Constants::PRIVACY_POLICY_URL));
  TapAndSettle("OK Button");
  ASSERT_EQ(TopWindow(), "WSettings");

  // A mail link names the mailbox alone, not the subject and body that it carries.
  TapAndSettle("Support Button");
  EXPECT_TRUE(game.IsTextShowing(fmt::format("Please write to:\n\n{}", Constants::SUPPORT_EMAIL)));
  EXPECT_FALSE(game.IsTextShowing("subject="));
  TapAndSettle("OK Button");
  EXPECT_EQ(TopWindow(), "WSettings");

  // Once links open again, the same kind of button must raise no notice, so the settings stay on
  // top.
  game.desktop.canOpenLinks = true;
  TapAndSettle("Like Us Button");
  EXPECT_EQ(TopWindow(), "WSettings");
}

TEST_F(Settings, LeadToTheGamesPagesTheHelpAndTheRating) {
  Open("WSettings");
  game.Tap("Like Us Button");
  game.Tap("Privacy Policy Button");
  EXPECT_THAT(game.desktop.openedLinks, testing::ElementsAre(Constants::FB_PAGE_URL, Constants::PRIVACY_POLICY_URL));

  game.Tap("How to Play Button");
  game.Run(1);
  EXPECT_FALSE(game.CanTap("Rate Us Button"));
  // The tap that dismisses the picture must not reach the backdrop under it.
  game.TapAt({10, 10});
  Settle();
  ASSERT_EQ(TopWindow(), "WSettings");
  TapAndSettle("Rate Us Button");
  EXPECT_EQ(TopWindow(), "WReview");
}

}  // namespace
}  // namespace yumblet

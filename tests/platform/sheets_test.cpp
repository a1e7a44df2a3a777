/*
 * Opens the login, purchase, video and share sheets over a small game scene and checks what
 * touches, keys and time do to them. The fixture registers and loads that scene, then starts the
 * store and the video service. Its input counter and its list of video reports gather what happens
 * while a test acts, and the tests compare them with what should have come through.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "platform/kit/kit.h"
#include "platform/local/avatar.h"
#include "platform/rewarded_video.h"
#include "platform/sharing.h"
#include "platform/social_network.h"
#include "platform/store.h"
#include "support/platform/services_fixture.h"

namespace yumblet::platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = VideoReport::Kind;

constexpr const char* kInvitation =
    "Tap this link to add <color=red>Maple as a neighbor in Yumblet - the most addicting claw game in the store! Come "
    "play with us! yumblet://invite?addNeighbor=Zk3vQ9mXw2LrT8aYp0NcHd5sEb7U";

// Stands in for the game: one button over the whole screen, and an ear for the back key.
class Underneath : public Component {
 public:
  explicit Underneath(int& inputs) : inputs_(inputs) {}

 private:
  void Awake() override {
    const kit::Piece button = kit::Backdrop("boot_backdrop").OnClick(*this, [this] { ++inputs_; });
    kit::ScreenCanvas("Game", 30000, {button}).Fill(GetNode());
  }
  void Update() override { inputs_ += Input::BackPressed(); }

  // Refers to the fixture's counter, because loading the scene again makes a new component, and a
  // count of its own would start at 0 again.
  int& inputs_;
};

class Sheets : public ServicesFixture {
 protected:
  Sheets() {
    Scenes::Register("Game", {[this](Node& root) { root.Add<Underneath>(gameInputs); }});
    Scenes::Load("Game");
    Get().store.Init();
    Get().video.Init({});
    // The Loaded report arrives by the end of the Step below, not during Init, so subscribing here
    // still catches it.
    Get().video.OnReport.Subscribe([this](const VideoReport& report) { reports.push_back(report); }).Detach();
    Step();
  }

  int gameInputs = 0;
  std::vector<VideoReport> reports;
};

TEST_F(Sheets, EachOutlastsTheSceneAndKeepsTouchesAndTheBackKeyFromTheGame) {
  const std::pair<const char*, Action> sheets[]{
      {"Login Sheet", [this] { Get().social.LogIn({}); }},
      {"Purchase Sheet", [this] { Get().store.Buy("gold_small"); }},
      {"Video Sheet", [this] { Get().video.Show(); }},
      {"Share Sheet", [this] { Get().sharing.Share("Subject", "Text"); }},
  };
  for (const auto& [name, open] : sheets) {
    open();
    // Loading the scene anew while the sheet is open would take the sheet along if it belonged to
    // the scene.
    Scenes::Load("Game");
    Run(0.5F);
    TapAt({5, 5});
    EXPECT_TRUE(Scenes::Find(name)) << name;
    PressBack();
    Step();
    EXPECT_FALSE(Scenes::Find(name)) << name;
    EXPECT_EQ(gameInputs, 0) << name;
  }
  // With no sheet left, the back key and the tap count once each, which shows that the zeros above
  // don't come from a deaf game.
  PressBack();
  TapAt({5, 5});
  EXPECT_EQ(gameInputs, 2);
}

TEST_F(Sheets, AVideoFinishesAfterFiveSecondsOfWatchingWhateverTheTimeScale) {
  Time::scale = 0;
  Get().video.Show();
  // 2 s and 2.8 s make 4.8 s of watching, so the countdown is in its last second; the minute away
  // counts for nothing. Another 0.4 s passes the 5 s mark.
  Run(2);
  StayAway(std::chrono::minutes(1));
  Run(2.8F);
  EXPECT_TRUE(IsTextShowing("Reward in 1"));
  Run(0.4F);
  EXPECT_THAT(reports, ElementsAre(FieldsAre(Kind::Loaded, false), FieldsAre(Kind::Shown, false),
                                   FieldsAre(Kind::Finished, false), FieldsAre(Kind::Closed, true)));
  EXPECT_TRUE(Get().video.CanShow());
}

TEST_F(Sheets, AVideoThatIsClosedEarlyNeverFinishes) {
  reports.clear();
  Get().video.Show();
  Get().video.Show();
  Tap("Clip");
  Tap("Video Sheet/Close Button");
  // Runs past the full five seconds, so a timer that survived the close would add a Finished
  // report.
  Run(6);
  EXPECT_THAT(reports, ElementsAre(FieldsAre(Kind::Shown, false), FieldsAre(Kind::ShowFailed, false),
                                   FieldsAre(Kind::Clicked, false), FieldsAre(Kind::Closed, false)));
}

TEST_F(Sheets, SharingTouchesTheClipboardOnlyWhenAsked) {
  Get().sharing.Share("Subject", kInvitation);
  Run(0.5F);
  EXPECT_EQ(desktop.clipboard, "");
  Tap("Copy Button");
  EXPECT_EQ(desktop.clipboard, kInvitation);
  EXPECT_TRUE(IsTextShowing("Copied!"));
}

TEST_F(Sheets, Gallery) {
  const auto show = [this](const char* picture, const char* text, float seconds = 0.5F) {
    Run(seconds);
    EXPECT_TRUE(IsTextShowing(text)) << picture;
    Screenshot(picture);
  };
  Get().social.LogIn({kFriendsPermission});
  show("sheet_login", "Never enter the password of another service");
  Type("Maple");
  Tap("Password Field");
  Type("correct horse");
  // No account exists yet, so the login is refused; the typed name and password stay and serve
  // Create Account next.
  Tap("Log In Button");
  show("sheet_login_refused", "wrong");
  Tap("Create Account Button");
  show("sheet_permission", "ALLOW");
  PressBack();

  Get().store.Buy("special_offer_xxxl");
  show("sheet_purchase", "no money is charged");
  PressBack();

  Get().sharing.Share("Add as Neighbor in Yumblet!", kInvitation);
  show("sheet_share", "yumblet://invite");
  PressBack();

  Get().video.Show();
  // The waits add up to 0.6, 1.8, 2.7, 4.0, 4.2 and 4.4 s, so the two resized pictures still fall
  // before the end at 5 s.
  show("sheet_video_1", "Steer!", 0.6F);
  show("sheet_video_2", "Grab!", 1.2F);
  show("sheet_video_3", "Gotcha!", 0.9F);
  show("sheet_video_4", "Collect them all!", 1.3F);
  Screen::Resize({720, 1600});
  show("sheet_video_tall", "Reward in 1", 0.2F);
  Screen::Resize({960, 1280});
  show("sheet_video_wide", "Reward in 1", 0.2F);
  PressBack();

  kit::Pieces avatars;
  for (int id = 0; id < 35; ++id) avatars.push_back(kit::Picture(Sprite(DrawAvatar(std::to_string(id)))));
  kit::Grid(5, Vec2(128), avatars).AddTo(*Scenes::Find("Backdrop"));
  Step();
  Screenshot("avatars");
}

}  // namespace
}  // namespace yumblet::platform

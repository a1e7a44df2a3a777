/*
 * Builds the home scene: controller, camera, scenery, and the interface for either the player's
 * own home or a visited one. Pieces put their nodes into fields of the HomeSceneController and
 * report taps to it under short names such as "feed" or "garden". Which home it is, and the
 * visited player's level and experience, come from statics of the controller, which must be set
 * before the scene is built.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/balance_panels.h"
#include "game/garden/ravine/layers.h"
#include "game/home/home_scene_controller.h"
#include "game/home/home_scenery.h"
#include "game/home/home_templates.h"
#include "game/home/home_view.h"
#include "game/player/cooldown_fill_controller.h"
#include "game/player/cooldown_text_controller.h"
#include "game/services/debug_tap_area.h"
#include "game/services/notification_icon_controller.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/camera_fit_screen.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr Color kSkyColor = Color::Hex(0x74c9fd);
// In the sky over the right hedge, where nobody taps by chance.
constexpr Vec2 kDebugTapSpot{13.5F, 1.6F};
// The middles of the top row, measured from the top edge, and of the bottom buttons, from the bottom edge.
constexpr float kTopRowY = -50;
// The larger centre button is placed 14 units higher, which nearly levels the lower edges: 122 -
// 84 = 38 for it, 108 - 68 = 40 for its neighbours.
constexpr float kBottomRowY = 108;
// The side buttons begin 226 - 68 = 158 units from the middle. The disc behind the feed button
// ends at 101, which leaves a gap of 57.
constexpr float kBottomRowSpread = 226;
constexpr float kSideButtonSize = 84;
constexpr float kMainButtonSize = 136;
constexpr float kCentreButtonSize = 168;

Piece Captioned(const Piece& button, const char* caption, float fontSize) {
  // The offset grows with the font, 6 units for size 20 and 10.8 for size 36, so captions of
  // different sizes sit on the lower edge in the same proportion.
  return button.With({Caption(caption).Named("Caption").FontSize(fontSize).Anchor(kBottom, 0, fontSize * 0.3F)});
}

// Counts the cooldown down on a small pill, and brings the badges up to date when it ends.
Piece Countdown(HomeSceneController& home, CooldownID id, float fontSize) {
  // The step runs when the node is built, after this function has returned, so id is captured by
  // value. The reference to home holds because the controller was made first.
  return Caption().Named("Countdown").FontSize(fontSize).Do([&home, id](Node& node) {
    auto& countdown = node.Add<CooldownTextController>();
    countdown.id = id;
    home.Listen(countdown.onCdComplete,
                [] { Core::Instance().notificationsManager->UpdateNotification(NotificationID::FeedButton); });
  });
}

Piece Profile(HomeSceneController& home) {
  // The insets keep the name clear of the picture. On a panel 320 wide the pill ends at 284 and
  // the name at 284 - 46 = 238, while the picture begins at 320 - 38 - 34 = 248.
  return Group("Profile",
               {
                   Picture("pill")
                       .Stretch({0, 15, 36, 15})
                       .With({
                           Caption()
                               .Named("Profile Name")
                               .FontSize(28)
                               .Shrink()
                               .Stretch({16, 0, 46, 2})
                               .Bind(home.profileNameText),
                       }),
                   Icon("default_profile", 68)
                       .Named("Profile Picture")
                       .Anchor(kRight, -38, 0)
                       .Add<ProfilePicController>()
                       .Bind(home.profilePicController)
                       .With({Picture("avatar_frame").Scale(Vec2(0.73F))}),
               })
      .Size(320, 76)
      .Pivot(kRight);
}

Piece SocialButton(HomeSceneController& home) {
  return Captioned(RoundButton("Social Button", "icon_neighbours", Skin::Blue, kSideButtonSize), "SOCIAL", 20)
      .With({Badge(NotificationID::SocialButton).Scale(Vec2(0.75F))})
      .Reports(home, "social");
}

Piece RefillButton(HomeSceneController& home) {
  return Captioned(RoundButton("Refill Button", "token_prize", Skin::Purple, kSideButtonSize), "REFILL", 20)
      .With({
          Badge(NotificationID::PrizeMachineButton).Scale(Vec2(0.75F)),
          Countdown(home, CooldownID::PrizeTokenRefill, 20).Anchor(kBottom, 0, -17),
      })
      .Reports(home, "refill");
}

// Serves both interfaces at different sizes. The caption scales along: 136 gives a font of about
// 28.6 and 168 about 35.3, close to the 28 and 36 of the other large buttons.
Piece GardenButton(HomeSceneController& home, const char* icon, float size) {
  return Captioned(RoundButton("Garden Button", icon, Skin::Red, size), "CATCH", size * 0.21F)
      .With({
          CounterBadge(NotificationID::CatchButtonMonsters).Anchor(kTopLeft, 18, -18),
          NewBadge(NotificationID::CatchButtonNew),
      })
      .Reports(home, "garden");
}

// A ring round the button fills as the monsters grow hungry again.
Piece FeedButton(HomeSceneController& home) {
  // The sizes nest: the button is 168 wide, the ring 192 and the plum disc 202. So 12 units of
  // ring show around the button, with a rim of 5 outside it.
  const float ringSize = kCentreButtonSize + 24;
  const Piece face = Captioned(RoundButton("Feed Button", "food", Skin::Yellow, kCentreButtonSize), "FEED", 36)
                         .With({Badge(NotificationID::FeedButton).Anchor(kTopRight, -22, -22)})
                         .Reports(home, "feed");
  // Order matters, as later pieces lie over earlier ones: the disc, then the fill, then the button
  // that covers the fill's middle and leaves a ring.
  return Group("Feed",
               {
                   Icon("circle", ringSize + 10).Tint(kPlum),
                   Icon("circle", ringSize).Named("Fill").Tint(Color::Hex(0x9be85a)),
                   face,
                   Countdown(home, CooldownID::Feed, 32).At(0, ringSize / 2 + 26),
               })
      .Do([&home](Node& node) {
        auto& fill = node.Add<CooldownFillController>();
        // Both images are looked up by name among the children, so "Fill" and "Feed Button" must
        // stay as they are named above.
        fill.bar = node.Child("Fill").Get<Image>();
        fill.bar->fillMethod = FillMethod::Radial;
        fill.bgImg = node.Child("Feed Button").Get<Image>();
        fill.bgSpr = "round_yellow";
        fill.bgSprInactive = "round_gray";
        // FeedMonsters updates the button through this field. It is set here only for the player's
        // own home, as the visiting interface has no feed button.
        home.feedButtonController = fill;
      });
}

Piece MonstersButton(HomeSceneController& home) {
  // AskForMonsters sends the tutorial hand to this node by its name, so the two must change
  // together.
  return Captioned(RoundButton("Monsters Button", "icon_monsters", Skin::Blue, kMainButtonSize), "MONSTERS", 28)
      .With({
          CounterBadge(NotificationID::MonstersButtonUpgrade).Anchor(kTopLeft, 18, -18),
          NewBadge(NotificationID::MonstersButtonNew),
      })
      .Reports(home, "monsters")
      .Bind(home.monstersButton)
      .Set<Button>([&home](Button& button) { home.Listen(button.onDeselect, Utilities::HideTooltip); });
}

Pieces OwnInterface(HomeSceneController& home) {
  return {
      ExperiencePanel().Pivot(kLeft).Anchor(kTopLeft, 16, kTopRowY),
      ItemsPanel(ItemsSubType::Gold).Pivot(kRight).Anchor(kTopRight, -240, kTopRowY),
      ItemsPanel(ItemsSubType::Diamond).Pivot(kRight).Anchor(kTopRight, -20, kTopRowY),
      Profile(home).Anchor(kTopRight, -18, -134),
      SocialButton(home).Anchor(kTopRight, -56, -232),
      RefillButton(home).Anchor(kTopRight, -56, -336),
      GardenButton(home, "catch_icon", kMainButtonSize).Anchor(kBottom, -kBottomRowSpread, kBottomRowY),
      FeedButton(home).Anchor(kBottom, 0, kBottomRowY + 14),
      MonstersButton(home).Anchor(kBottom, kBottomRowSpread, kBottomRowY),
  };
}

Piece FriendExperience() {
  // Both numbers become text once, while the panel is built, and the texts are bound to no field
  // of the controller.
  const std::string level = std::to_string(HomeSceneController::visitedPlayerLevel);
  const std::string totalExp = std::to_string(HomeSceneController::visitedPlayerTotalExp);
  // The total starts at 30 + 44 = 74, just past the icon, whose right edge is at 34 + 39 = 73.
  return Group("Friend Experience Panel",
               {
                   Picture("pill")
                       .Stretch({30, 11, 0, 11})
                       .With({
                           Caption(totalExp).Named("Total Experience").FontSize(28).Shrink().Stretch({44, 0, 12, 2}),
                       }),
                   Icon("exp", 78)
                       .Anchor(kLeft, 34, 2)
                       .With({
                           Caption(level).Named("Level Text").FontSize(28).Shrink().Size(42, 36).At(0, -3),
                       }),
               })
      .Size(kExperiencePanelSize.x, kExperiencePanelSize.y);
}

Pieces VisitInterface(HomeSceneController& home) {
  // Without the gold and diamond panels the profile moves up into the top row. The social button
  // keeps its distance of 98 below it: -134 and -232 in the own home, -50 and -148 here.
  return {
      FriendExperience().Pivot(kLeft).Anchor(kTopLeft, 16, kTopRowY),
      Profile(home).Anchor(kTopRight, -18, kTopRowY),
      SocialButton(home).Anchor(kTopRight, -56, -148),
      Captioned(RoundButton("Back Button", "icon_back", Skin::Blue, kMainButtonSize), "BACK", 28)
          .Reports(home, "back")
          .Anchor(kBottom, -kBottomRowSpread, kBottomRowY),
      GardenButton(home, "catch_icon_friend", kCentreButtonSize).Anchor(kBottom, 0, kBottomRowY + 14),
  };
}

Piece MonsterLabel(HomeSceneController& home) {
  // The label has a world canvas of its own and hangs from the root, so switching off the UI
  // canvas during a meal doesn't affect it.
  return Column({Title().FontSize(34).Bind(home.monsterInfoText)})
      .Named("Monster Label")
      .On("tooltip")
      .Pad(Padding::Sides(24, 12))
      .Pivot({0.5F, 0.25F})
      .Add<Canvas>(Depth::kSigns, CanvasMode::World)
      .Hidden();
}

}  // namespace

void BuildHomeScene(Node& root) {
  Node& controller = root.AddChild("Game Controller");
  controller.tag = "GameController";
  // Must exist before the label and the interface, which fill its fields while they are built.
  auto& home = controller.Add<HomeSceneController>();

  Node& camera = root.AddChild("Main Camera");
  camera.Add<Camera>().background = kSkyColor;
  camera.Add<CameraFitScreen>();
  auto& view = camera.Add<HomeView>();
  // The mountain and the label are built under the root, not under the camera, so the view is
  // given references to them.
  view.mountainTr = HomeScenery::Build(root);
  view.monsterLabel = MonsterLabel(home).AddTo(root);
  AddDebugTapArea(root, kDebugTapSpot);

  // Read once: changing isVisiting later doesn't swap the interface of a scene already built.
  const Pieces parts = HomeSceneController::isVisiting ? VisitInterface(home) : OwnInterface(home);
  // All parts sit inside the safe area panel, so their anchors count from its edges, not from
  // those of the screen.
  ScreenCanvas("UI Canvas", 0, {Group("Safe Area Panel", parts).Stretch().Add<SafeAreaPanel>()})
      .Tagged("UICanvas")
      .Bind(home.uiCanvas)
      .AddTo(root);
}

}  // namespace yumblet

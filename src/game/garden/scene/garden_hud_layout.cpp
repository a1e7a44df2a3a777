/*
 * Builds the garden's interface as one tree of kit pieces under the given root. BuildGardenHud
 * joins the parts that the small functions before it return, and each part that the controller
 * handles later is bound to one of its references on the way. Most buttons name the garden and a
 * short id, which is how a press finds its way back to the controller. Some pieces for different
 * situations share one spot, so the controller must keep at most one of each such pair active.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/economy/balance_panels.h"
#include "game/garden/claw/claw_control_panel_controller.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/scene/garden_layout.h"
#include "game/player/cooldown_text_controller.h"
#include "game/services/notification_icon_controller.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

using Garden = GardenSceneController;

// Negative offsets go down from the top edge. The three balance panels share this one so that they
// stay in line.
constexpr float kTopRowY = -48;
// The second row's pieces hang 70 below this line, and the bottom row's stand 75 above this one.
constexpr float kSecondRowTop = 74;
// Together with kBottomRowY this puts the row's buttons 68 + 75 = 143 above the foot of the panel
// that holds them.
constexpr float kBottomRowFoot = 68;
constexpr float kBottomRowY = 75;
// Shared by the catch button and the steering buttons, which take the same place on the screen.
constexpr float kCatchButtonY = 166;
constexpr float kBoosterPanelY = 250;
// The stage's banner comes with the drop, above the propeller of the claw that hangs at the top of the view.
constexpr float kStageInfoY = -84;

// Says in a word what the catch button's icon shows.
class CatchCaption : public Component {
 public:
  explicit CatchCaption(Garden* garden) : garden_(garden) {}

 private:
  // The word follows the name of the sprite in every frame, so code that swaps the icon need not
  // touch the caption. Renaming either sprite breaks this quietly, because any name other than the
  // two below reads as CATCH.
  void LateUpdate() override {
    const std::string& icon = garden_->clawTriggerIcon->sprite->name;
    GetNode().Get<Text>()->text = icon == "drop_icon" ? "DROP" : icon == "lift_icon" ? "GRAB" : "CATCH";
  }

  Ref<Garden> garden_;
};

// The caption grows with the button: a size of 100 gives a font size of 23, and the 88 of the
// respawn button gives about 20.
Piece CaptionedButton(std::string name, Sprite icon, Skin skin, std::string caption, float size = 100) {
  return RoundButton(std::move(name), std::move(icon), skin, size)
      .With({Caption(std::move(caption)).FontSize(size * 0.23F).Anchor(kBottom, 0, 4)});
}

// The icon is bound so that the controller can swap its sprite, and CatchCaption reads that same
// reference. Both must therefore stay bound as long as the button lives.
Piece CatchButton(Garden& garden) {
  return PictureButton("Claw Trigger Button", "round_red")
      .Size(176, 185)
      .With({
          Picture("catch_icon").At(0, 26).Bind(garden.clawTriggerIcon),
          Caption().FontSize(34).At(0, -38).Add<CatchCaption>(&garden),
      })
      .Reports(garden, "claw_trigger")
      .Bind(garden.clawTriggerButton);
}

Piece Balances() {
  return Group("Balances",
               {
                   ExperiencePanel().Anchor(kTopLeft, 128, kTopRowY),
                   ItemsPanel(ItemsSubType::Gold).Anchor(kTopRight, -330, kTopRowY),
                   ItemsPanel(ItemsSubType::Diamond).Anchor(kTopRight, -115, kTopRowY),
               })
      .Stretch();
}

Piece GardenInfo(Garden& garden) {
  const Piece countdown = Caption().Named("Respawn Countdown").FontSize(25).Do([](Node& node) {
    node.Add<CooldownTextController>().isDaily = true;
  });
  // The text is a placeholder until SpawnMonsters writes the monsters left and the number of slots
  // into it.
  const Piece left = Caption("0/0").Named("Monsters Left").FontSize(30).Bind(garden.monstersLeftText);
  return Column({
                    Row({Icon("icon_monsters", 38), left}).Gap(8),
                    Row({Icon("icon_clock", 30), countdown}).Named("Respawn Info").Gap(6).Bind(garden.respawnInfo),
                    Caption("Inactive").Named("Inactive Info").FontSize(25).Hidden().Bind(garden.inactiveInfo),
                })
      .Named("Garden Info Panel")
      .On("panel_dark")
      .Size(180, 96)
      .Gap(2)
      .Pivot(kRight)
      .Anchor(kTopRight)
      .Bind(garden.gardenInfoPanel);
}

// The offsets on the left count to the middle of each piece. The name is 230 wide at 235 and the
// trophy 30 wide at 135, so both begin at 120. Changing a width means moving its offset by half as
// much.
Piece Profile(Garden& garden) {
  const Piece picture = Icon("default_profile", 78).Add<ProfilePicController>().Bind(garden.profilePicController);
  const Piece level = Caption().Named("Visited Level").FontSize(20).At(0, -2).Bind(garden.visitedLevelText);
  const Piece name = Caption().Named("Visited Name").FontSize(30).Shrink().AlignText(kLeft).Size(230, 40);
  const Piece total = Caption().Named("Visited Total Exp").FontSize(25).AlignText(kLeft).Size(190, 32);
  return Picture("panel_dark")
      .Named("Profile Panel")
      .Size(364, 96)
      .With({
          picture.Anchor(kLeft, 54, 0)
              .With({
                  Picture("avatar_frame").Stretch(Padding::All(-4)),
                  Icon("exp", 48).Anchor(kBottomRight, -2, 6).With({level}),
              }),
          name.Anchor(kLeft, 235, 20).Bind(garden.visitedProfileNameText),
          Icon("icon_trophy", 30).Anchor(kLeft, 135, -20),
          total.Anchor(kLeft, 251, -20).Bind(garden.friendTotalExpText),
      })
      .Pivot(kLeft)
      .Anchor(kTopLeft, 116, -70)
      .Bind(garden.profilePanel);
}

Piece SecondRow(Garden& garden) {
  const Piece respawn = CaptionedButton("Respawn Button", "icon_refresh", Skin::Green, "RESPAWN", 88);
  return Group("Second Row",
               {
                   Profile(garden),
                   GardenInfo(garden),
                   respawn.Anchor(kTopRight, -62, -68).Reports(garden, "respawn").Bind(garden.respawnButton),
               })
      .Stretch({0, kSecondRowTop, 0, 0});
}

Piece BottomRow(Garden& garden) {
  const auto at = [](float x, const Piece& button) { return button.Anchor(kBottom, x, kBottomRowY); };
  // HintAtUpgrade focuses this button when it shows its tooltip, so losing the focus is the moment
  // to hide it.
  const Piece machines =
      CaptionedButton("Upgrades Button BG", "icon_machines", Skin::Yellow, "UPGRADES")
          .With({Badge(NotificationID::UpgradesButton)})
          .Reports(garden, "machines")
          .Set<Button>([&garden](Button& button) { garden.Listen(button.onDeselect, Utilities::HideTooltip); });
  const Piece log = CaptionedButton("Log Button", "icon_log", Skin::Blue, "LOG")
                        .With({CounterBadge(NotificationID::GardenLogButton)})
                        .Reports(garden, "log");
  // These two mirror the left side, at 170 and 290 against -170 and -290. Their group stretches
  // over the whole row, so the same offsets hold inside it.
  const Pieces neighbour{
      at(170, CaptionedButton("Visit Home Button", "icon_home_friend", Skin::Green, "HOME").Reports(garden, "home")),
      at(290, CaptionedButton("Social Button", "icon_neighbours", Skin::Blue, "SOCIAL").Reports(garden, "social")),
  };
  // The machines and back buttons both stand at -290, each with its own reference, so they must
  // not be active together.
  const Pieces buttons{
      at(-290, machines).Bind(garden.machinesButton),
      at(-290, CaptionedButton("Back Button", "icon_back", Skin::Purple, "BACK").Reports(garden, "back"))
          .Bind(garden.backButton),
      at(-170, log).Bind(garden.logButton),
      Group("Neighbour Buttons", neighbour).Stretch().Bind(garden.neighbourButtons),
  };
  return Group("Bottom Row", buttons).Stretch({0, 0, 0, kBottomRowFoot});
}

// Bound twice, once as the text and once as the panel controller, since the garden needs both the
// words and the panel that carries them.
Piece StageInfo(Garden& garden) {
  return SectionHeader("")
      .Named("Stage Info")
      .Width(260)
      .Anchor(kTop, 0, kStageInfoY)
      .Bind(garden.stageInfoText)
      .Add<PanelController>(Direction::Up, 300)
      .Bind(garden.stageInfoPanelController)
      .Hidden();
}

}  // namespace

void BuildGardenHud(Node& root, Garden& garden) {
  // Gathered in one group so that a single reference, precatchUIPanel, can turn them all off
  // together. The click handler keeps the garden by reference, so the garden has to outlive the
  // interface.
  const Pieces betweenAttempts{
      Balances(),
      SecondRow(garden),
      BottomRow(garden),
      BoosterPanel(kBoosterPanelY, garden, [&garden] { garden.OnButtonClick("booster_slide"); })
          .Bind(garden.clawPanelController),
  };
  // What stands outside the first group stays when that group is hidden. The two token panels
  // share one spot, as do the catch button and the steering buttons.
  const Pieces parts{
      Group("Precatch UI Panel", betweenAttempts).Stretch().Bind(garden.precatchUIPanel),
      CatchButton(garden).Anchor(kBottom, 0, kCatchButtonY),
      ItemsPanel(ItemsSubType::CatchToken).Width(150).Anchor(kBottom, 0, 40).Bind(garden.catchPanel),
      ItemsPanel(ItemsSubType::HelpToken).Width(150).Anchor(kBottom, 0, 40).Bind(garden.helpPanel),
      SteeringButtons().Anchor(kBottom, 0, kCatchButtonY).Bind(garden.clawControlPanelController),
      StageInfo(garden),
  };
  // Everything hangs from this one canvas because CallAlien turns it off during a delivery and
  // SendAlienAway turns it on again.
  ScreenCanvas("UI Canvas", 0, {Group("Safe Area", parts).Add<SafeAreaPanel>()})
      .Tagged("UICanvas")
      .Bind(garden.uiCanvas)
      .AddTo(root);
}

}  // namespace yumblet

/*
 * Builds the settings dialog from top to bottom: name card, login button, claw options, switches,
 * links and footer. Small builders each make one kind of part, and BuildSettingsWindow puts them
 * in order. On the way they bind texts, pictures and toggles to the members of WSettings, which
 * fills and redraws them later. Presses of the buttons go back to the window as names, while the
 * toggles are heard through their own events. The widths derive from kContentWidth, so halves and
 * thirds fill the same row.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"
#include "game/ui/settings/claw_settings_controller.h"
#include "game/ui/settings/w_settings.h"
#include "game/ui/widgets/show_tooltip_on_click.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr float kContentWidth = 588;
constexpr float kGap = 12;
// Two halves and the gap between them fill a row: (588 - 12) / 2 = 288.
constexpr float kHalfWidth = (kContentWidth - kGap) / 2;
// The middle of a check button's well, from its side.
constexpr Vec2 kWell{38, 5};

// WSettings finds the mark by its node name, so that must stay. The x offset changes sign with the
// side, which puts the mark 38 inwards from either edge.
Piece Checkmark(Vec2 side) {
  return Picture("checkmark").Named("Checkmark").Anchor(side, side == kLeft ? kWell.x : -kWell.x, kWell.y);
}

// An icon, a text, and a well on the right.
Piece CheckButton(std::string name, Sprite icon, std::string text) {
  // The caption's margins of 76 and 72 keep it off the icon on the left and the well on the right.
  return Picture("blue_button_check_right")
      .Named(std::move(name))
      .With({
          Icon(std::move(icon), 54).Anchor(kLeft, 44, kWell.y),
          Caption(std::move(text)).FontSize(32).Shrink().Stretch({76, 6, 72, 17}),
          Checkmark(kRight),
      });
}

// Starts on, in keeping with the blue picture of CheckButton, until WSettings::Awake sets the
// stored value.
Piece SettingSwitch(std::string name, Sprite icon, std::string text, Ref<Toggle>& toggle) {
  return CheckButton(std::move(name), std::move(icon), std::move(text))
      .Width(kHalfWidth)
      .Add<Toggle>()
      .Bind(toggle)
      .Set<Toggle>([](Toggle& added) { added.isOn = true; });
}

// Three options and two gaps fill the row: (588 - 24) / 3 = 188. The well is on the left here, so
// the caption has its wide margin there.
Piece ClawOption(WSettings& window, int option, const std::string& text) {
  return Picture("red_button_check_left")
      .Named(text + " Toggle")
      .Width((kContentWidth - 2 * kGap) / 3)
      .With({Caption(text).FontSize(28).Shrink().Stretch({66, 6, 12, 17}), Checkmark(kLeft)})
      .Add<Toggle>()
      .Add<ClawSettingsController>(option)
      .Bind(window.clawControlToggles[option])
      .Set<Toggle>([option](Toggle& toggle) {
        // The parent must already have its ToggleGroup at this point, which is why the row gets
        // the group before the options.
        toggle.group = toggle.GetNode().Parent()->Get<ToggleGroup>();
        // One option of the group starts on, and Awake then selects the stored one.
        toggle.isOn = option == WSettings::kButton;
      });
}

// A long name shrinks to fit between the icon and the pencil button, for which the margins of 98
// and 100 are kept free.
Piece NameCard(WSettings& window) {
  const Pieces content{
      Icon("icon_account", 64).Anchor(kLeft, 52, 4),
      Title()
          .Named("Name Text")
          .FontSize(38)
          .Shrink()
          .AlignText(kLeft)
          .Stretch({98, 10, 100, 18})
          .Bind(window.nameText),
      RoundButton("Change Name Button", "icon_pencil", Skin::Yellow, 72)
          .Anchor(kRight, -52, 2)
          .Reports(window, "change_name"),
  };
  return Picture("card").Named("Name Card").Size(kContentWidth, 104).With(content);
}

Piece SocialButton(WSettings& window) {
  // The warning lies over the place of the check mark. They do not collide, because
  // RefreshSocialButton shows the mark when logged in and the warning when not.
  const Piece warning = PictureButton("Warning Button", "icon_warning")
                            .Size(40, 40)
                            .Anchor(kRight, -kWell.x, kWell.y + 1)
                            .Bind(window.fbWarningButton)
                            .Add<ShowTooltipOnClick>()
                            .Set<ShowTooltipOnClick>([](ShowTooltipOnClick& tooltip) {
                              tooltip.tooltipDescriptionText = "Connect to keep your progress on any device.";
                              tooltip.tooltipWidth = 340;
                              tooltip.tooltipOffsetY = 48;
                            });
  // The caption is empty because RefreshSocialButton writes it, along with the picture.
  return CheckButton("Facebook Button", "icon_neighbours", "")
      .Width(kContentWidth)
      .Bind(window.fbBtnImg)
      .Bind(window.fbConnectButtonText)
      .Bind(window.fbCheckmark, "Checkmark")
      .Reports(window, "fb")
      .With({warning});
}

Piece Links(WSettings& window) {
  // The text also names the node, so "Rate Us" gives "Rate Us Button". The last argument has to be
  // a name that WSettings::OnButtonClick compares with.
  const auto link = [&window](const std::string& text, Sprite icon, Skin skin, std::string btnName) {
    return PictureButton(text + " Button", SpriteOf(skin))
        .With({Icon(std::move(icon), 50).Anchor(kLeft, 44, kWell.y),
               Caption(text).FontSize(30).Shrink().Stretch({76, 6, 18, 17})})
        .Reports(window, std::move(btnName));
  };
  const Pieces links{
      link("How to Play", "icon_help", Skin::Green, "help"),
      link("Redeem Code", "icon_gift", Skin::Green, "redeem_code"),
      link("Rate Us", "star_on", Skin::Purple, "rate"),
      link("Like Us", "icon_like", Skin::Purple, "like_us"),
      link("Support", "icon_mail", Skin::Purple, "support"),
      link("Credits", "icon_credits", Skin::Purple, "credits"),
  };
  // Two columns of 288 and a gap of 12 make up the content width, and the six links fill three
  // rows.
  return Grid(2, {kHalfWidth, 80}, links).Gap(kGap);
}

Piece Footer(WSettings& window) {
  // The flexible spacer takes the spare width, which pushes the version to the left end and the
  // link to the right. The link's group has a fixed size, so its area does not depend on the text.
  return Row({
                 Label().Named("Version Text").FontSize(24).Tint(kFadedInk).Bind(window.versionText),
                 Spacer().Flex(),
                 Group("Privacy Policy Button",
                       {Label("Privacy Policy").FontSize(24).Tint(kBlue).AlignText(kRight).Stretch()})
                     .Size(200, 52)
                     .Reports(window, "privacy_policy"),
             })
      .Width(kContentWidth - 24);
}

// A section's heading, which floating texts keep clear of as they do of a window's title.
Piece Heading(std::string text) { return Title(std::move(text)).FontSize(30).Height(48).Add<KeepClear>(); }

}  // namespace

void BuildSettingsWindow(Node& root, WSettings& window) {
  const Pieces clawOptions{
      ClawOption(window, WSettings::kButton, "Button"),
      ClawOption(window, WSettings::kGestures, "Gestures"),
      ClawOption(window, WSettings::kBoth, "Both"),
  };
  // The notifications switch has a row to itself, so a second Width replaces the half width that
  // SettingSwitch gave it.
  const Pieces content{
      NameCard(window),
      SocialButton(window),
      Heading("Claw Control"),
      Row().Add<ToggleGroup>().With(clawOptions).Gap(kGap),
      Heading("Sound & Alerts"),
      Row({SettingSwitch("Music Toggle", "icon_music", "Music", window.musicToggle),
           SettingSwitch("Sound Toggle", "icon_sound", "Sound", window.soundToggle)})
          .Gap(kGap),
      SettingSwitch("Notifications Toggle", "icon_bell", "Notifications", window.notificationsToggle)
          .Width(kContentWidth),
      Picture("divider").Width(kContentWidth - 24),
      Links(window),
      Footer(window),
      CloseButton().Reports(window, "close"),
  };
  // The extra 72 is the padding of 36 on both sides, which leaves exactly kContentWidth for the
  // rows.
  Dialog("Settings", content).Width(kContentWidth + 72).Pad({36, 70, 36, 34}).Gap(kGap).AddTo(root);
}

}  // namespace yumblet

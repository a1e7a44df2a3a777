/*
 * Builds the controls in two stages: first the pictures and texts, then, for toggles, fields and
 * choosers, a last step that adds the component and points it at those children. The children are
 * found by name, so renaming one here means changing its lookup too. The lookups must stay behind
 * the With or Group that makes the children.
 */
#include <array>

#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {
namespace {

// The words stand in the order of Skin, whose value is the index: Skin::Blue is 1, so SpriteOf
// gives "blue_button". A new skin needs its word at the same place, or `at` throws.
std::string ColourOf(Skin skin) {
  constexpr std::array kColours{"red", "blue", "green", "yellow", "purple", "gray"};
  return kColours.at(static_cast<size_t>(skin));
}

// A toggle that shows one of two pieces.
Piece TwoFaced(std::string name, const Piece& off, const Piece& on) {
  // Named replaces the names the two pieces came with, so that the lookups below find them
  // whatever was passed in.
  return Group(std::move(name), {off.Named("Off"), on.Named("On")}).Do([](Node& node) {
    auto& toggle = node.Add<Toggle>();
    toggle.offMark = node.Child("Off");
    toggle.onMark = node.Child("On");
  });
}

}  // namespace

Sprite SpriteOf(Skin skin) { return ColourOf(skin) + "_button"; }

Piece PictureButton(std::string name, Sprite sprite) {
  return Picture(std::move(sprite)).Named(std::move(name)).Add<Button>();
}

// The margins leave the label 204 by 65 of the 240 by 88, and Shrink fits longer texts into that.
Piece TextButton(std::string name, std::string text, Skin skin) {
  // The face of a button lies above its lip.
  return PictureButton(std::move(name), SpriteOf(skin))
      .Size(240, 88)
      .With({Caption(std::move(text)).FontSize(40).Shrink().Stretch({18, 6, 18, 17})});
}

Piece RoundButton(std::string name, Sprite icon, Skin skin, float size) {
  const Sprite face = "round_" + ColourOf(skin);
  return PictureButton(std::move(name), face)
      .Size(size, size * face->size.y / face->size.x)
      .With({Icon(std::move(icon), size * 0.64F).At(0, size * 0.04F)});
}

// Anchor takes it out of the dialog's column, so it can be listed among the other children without
// taking up a row.
Piece CloseButton() { return PictureButton("Close Button", "close_button").Anchor(kTopRight, -20, -18); }

Piece Switch(std::string name) {
  // Each face has its own knob, 24 to the left or right, so switching swaps pictures and moves
  // nothing.
  const auto face = [](Sprite track, float knobX) {
    return Picture(std::move(track)).With({Picture("toggle_knob").At(knobX, 0)});
  };
  return TwoFaced(std::move(name), face("toggle_off", -24), face("toggle_on", 24)).Size(104, 64);
}

Piece Tab(std::string name, std::string text) {
  // The label belongs to neither face, so it stays whichever of them is shown.
  return TwoFaced(std::move(name), Picture("tab_off").Stretch(), Picture("tab_on").Stretch())
      .Size(140, 72)
      .With({Caption(std::move(text)).FontSize(28).Shrink().Stretch({12, 14, 12, 6})});
}

Piece Field(std::string name, std::string placeholder) {
  const Pieces line{
      Label().FontSize(32).Tint(kPlum).AlignText(kLeft),
      Label(std::move(placeholder)).Named("Placeholder").FontSize(32).Tint(kFadedInk).AlignText(kLeft).Stretch(),
      Wash(kPlum).Named("Caret").Size(3, 36),
  };
  return Picture("text_field")
      .Named(std::move(name))
      .Size(480, 76)
      .With({Group("Line", line).Stretch({22, 8, 22, 4}).Add<Mask>()})
      .Do([](Node& node) {
        auto& field = node.Add<TextField>();
        // A Label's node is called "Text" unless it is renamed, which is why only the placeholder
        // and the caret are named above.
        field.label = node.Child("Line/Text").Get<Text>();
        field.placeholder = node.Child("Line/Placeholder");
        field.caret = node.Child("Line/Caret");
      });
}

// The list hangs from the field's lower edge, its top pivot on the bottom anchor. Inside the
// well's margin of 5 it has 410 of its 420 units, room for about seven rows of 56.
Piece Chooser(std::string name) {
  const Piece rows = Column().Named("Rows").Gap(0).StretchChildren();
  return Picture("text_field")
      .Named(std::move(name))
      .Size(320, 68)
      .With({
          Label().AlignText(kLeft).Shrink().Stretch({20, 6, 56, 2}),
          Icon("icon_arrow_down", 34).Anchor(kRight, -34, -2),
          ScrollList(rows).Named("List").Size(340, 420).Pivot(kTop).Anchor(kBottom).Hidden(),
      })
      .Do([](Node& node) {
        auto& dropdown = node.Add<Dropdown>();
        dropdown.label = node.Child("Text").Get<Text>();
        dropdown.list = node.Child("List");
        dropdown.rows = node.Find("Rows");
        dropdown.buildRow = [](Node& row, const std::string& option) {
          // Builds a fresh piece for each option and fills the given row with it. A row without a
          // name takes the option's text as its name.
          Group(option, {Label(option).Shrink().Stretch(Padding::Sides(16, 4))}).Height(56).Fill(row);
        };
      });
}

}  // namespace yumblet::kit

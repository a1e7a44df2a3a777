/*
 * Builds one dialog from nearly every kind of piece, taps a few of them by name and takes a
 * screenshot. Pieces are nested descriptions that become nodes under the root when the canvas is
 * added; buttons report to a listener on that root.
 */
#include "platform/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "support/engine/engine_driver.h"

namespace yumblet::kit {
namespace {

// Joins the reported names without a separator, so one string shows both the order of the clicks
// and that none came twice.
struct Listener : Component {
  void OnButtonClick(const std::string& btnName) { heard += btnName; }

  std::string heard;
};

TEST(KitGallery, EveryPieceInOneDialog) {
  EngineDriver game;
  Node& root = Node::Create("Root");
  Listener& listener = root.Add<Listener>();
  Ref<Image> fill;
  Pieces rows;
  // Nine icons of 48 make 432 before any gaps, more than the list's height of 240, so the rows
  // have to scroll.
  for (int i = 1; i <= 9; ++i) {
    rows.push_back(
        Row({Icon("gold", 48), Label(fmt::format("Row {}", i)), Spacer().Flex()}).On("row").Pad({20, 4, 20, 10}));
  }

  const Piece dialog = Dialog(
      "The Kit",
      {
          Row({Tab("First", "First").Set<Toggle>([](Toggle& tab) { tab.isOn = true; }), Tab("Second", "Second")}),
          Title("A title"),
          Paragraph("A paragraph is long enough to <color=red>wrap</color> at the width of its column."),
          Row({Sunburst(220).With({Icon("diamond", 96)}).Size(110, 110), Bar(220).Bind(fill, "Fill"),
               Switch("Switch")}),
          ScrollList(Column(rows).Gap(8).Pad(Padding::Sides(18, 12)).StretchChildren()).Size(540, 240),
          Field("Field", "Type here"),
          RoundButton("Round", "icon_home", Skin::Purple, 88),
          Row({TextButton("No", "No", Skin::Red),
               TextButton("Buy", "<sprite name=\"gold\"> 50", Skin::Green).Reports(listener, "buy ")}),
          CloseButton().Reports(listener, "close"),
      });
  ScreenCanvas("Canvas", 0, {Wash(kNight).Stretch(), dialog}).AddTo(root);
  // The reference starts out empty and is bound by the bar, so it is used only after the canvas
  // has been added.
  fill->fillAmount = 0.6F;

  game.Tap("Switch");
  game.Tap("Buy");
  game.Tap("Close Button");
  game.Run(0.5F);
  // The space belongs to the text that the Buy button reports.
  EXPECT_EQ(listener.heard, "buy close");
  EXPECT_TRUE(game.IsShowing("Switch/On"));
  game.Screenshot("kit_pieces");
}

}  // namespace
}  // namespace yumblet::kit

/*
 * Builds the widgets of the garden log and binds them to the fields that the controllers fill in
 * later. The window is built once with an empty list, and each row is then made on demand under
 * that list.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/text/text.h"
#include "game/garden/log/garden_log_item_controller.h"
#include "game/garden/log/w_garden_log.h"
#include "game/ui/widgets/player_portrait.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// Binding writes the widgets into the row's fields, so Init may touch them only after this has
// run.
Piece LogRow(GardenLogItemController& row) {
  const Pieces words{
      Paragraph()
          .Named("Description")
          .Tint(kPlum)
          .AlignText(kLeft)
          .Shrink()
          .Stretch({0, 0, 0, 28})
          .Bind(row.descriptionText),
      Label().Named("Time").FontSize(22).Tint(kInk).AlignText(kBottomLeft).Stretch().Bind(row.timeText),
  };
  const Pieces parts{
      PlayerPortrait(84, row.profilePicController, row.levelText),
      Group("Words", words).Height(92).Flex().Add<Mask>(),
      TextButton("Claim Button", "Claim", Skin::Yellow)
          .Size(132, 72)
          .FontSize(32)
          .Bind(row.claimButton)
          .OnClick(row, [&row] { row.OnClaimClicked(); }),
  };
  return Row(parts).On("row").Bind(row.bgImg).Height(124).Pad({26, 8, 20, 16}).Gap(16);
}

}  // namespace

// The returned row has its widgets but no entry yet; the caller has to call Init on it.
GardenLogItemController& AddGardenLogRow(Node& list) {
  const auto build = [](Node& node) { LogRow(node.Add<GardenLogItemController>()).Fill(node); };
  // The build function has added the controller to the new node, so Get finds it here.
  return *Node::Create("Log Row", &list, build).Get<GardenLogItemController>();
}

void BuildGardenLogWindow(Node& root, WGardenLog& window) {
  // This lies over the scroll list and is bound to emptyPicture, which WGardenLog::Start switches
  // on or off.
  const Piece nothingYet = Column({Icon("icon_log", 160), Title("Nothing caught yet").FontSize(36).Tint(kInk)});
  const Pieces content{
      ScrollList(Column().Named("Rows").Gap(6).Pad({8, 10, 16, 8}).StretchChildren().Bind(window.list))
          .Size(596, 720)
          .With({nothingYet.At(0, 20).Bind(window.emptyPicture)}),
      Paragraph().Named("Info Text").FontSize(24).Bind(window.infoText),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Garden Log", content).Width(660).Pad({32, 76, 32, 44}).Gap(16).AddTo(root);
}

}  // namespace yumblet

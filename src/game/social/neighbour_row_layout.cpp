/*
 * Builds the widgets of one row in the neighbours window together with its controller.
 * AddNeighbourRow creates the node and adds the controller, and PlayerRow then binds the pieces to
 * the controller's fields and sends button presses to it by name. Which fields are bound depends
 * on the tab, and NeighbourItemController::Init relies on the same choice, so the two have to
 * change together.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/text/text.h"
#include "game/social/neighbour_item_controller.h"
#include "game/social/w_social.h"
#include "game/ui/widgets/player_portrait.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr float kButtonSize = 74;

Piece Rank(NeighbourItemController& row) {
  // The number is a child of the badge, and the badge sits in a group of fixed size, because
  // ShowRank swaps the sprite and resizes the badge to it. "rank_4" is just the sprite until then.
  const Piece number = Caption().Named("Rank Text").FontSize(32).At(0, 2).Bind(row.rankText);
  return Group("Rank", {Picture("rank_4").Scale(Vec2(0.8F)).Bind(row.rankBG).With({number})}).Size(54, 64);
}

// The mask keeps the longest of names off the buttons.
Piece NameAndExperience(NeighbourItemController& row) {
  const Pieces lines{
      Paragraph()
          .Named("Name Text")
          .Set<Text>([](Text& name) { name.font = Font::Heading; })
          .Tint(kPlum)
          .FontSize(32)
          .AlignText(kLeft)
          .Shrink()
          .Stretch({0, 0, 0, 34})
          .Bind(row.nameText),
      Icon("exp", 30).Anchor(kBottomLeft, 15, 17),
      Label().Named("Exp Text").FontSize(24).AlignText(kLeft).Shrink().Stretch({36, 56, 0, 2}).Bind(row.expText),
  };
  return Group("Name", lines).Height(88).Flex().Add<Mask>();
}

Piece Buttons(NeighbourItemController& row, PlayerIdType kind) {
  // `btnName` is what OnButtonClick compares, while `name` only names the node. A changed
  // `btnName` must be changed there as well, or the button stops doing anything.
  const auto round = [&row](std::string name, Sprite icon, Skin skin, std::string btnName, float size = kButtonSize) {
    return RoundButton(std::move(name), std::move(icon), skin, size).Reports(row, std::move(btnName));
  };
  const auto answer = [&row](const std::string& text, Skin skin, std::string btnName) {
    return TextButton("Button " + text, text, skin).Size(128, 70).FontSize(28).Reports(row, std::move(btnName));
  };
  // Used by three of the tabs. The neighbours tab binds it to `catchFriendButton`, the friends and
  // leaderboard tabs to `fbGardenButton`, so a row has one of these fields bound and not both.
  const Piece catchFriend = round("Button Catch", "catch_icon_friend", Skin::Yellow, "garden");
  switch (kind) {
    // Both panels are built for every row of this tab, and ShowNeighbourButtons then leaves one of
    // them active.
    case PlayerIdType::Neighbors:
      return Row({
          Row({round("Button Own Home", "icon_home", Skin::Blue, "home"),
               round("Button Own Garden", "catch_icon", Skin::Yellow, "garden")})
              .Gap(4)
              .Bind(row.selfPanel),
          Row({round("Button Remove", "icon_trash", Skin::Red, "remove_neighbour", 54).Bind(row.removeButton),
               round("Button Home", "icon_home_friend", Skin::Blue, "home"), catchFriend.Bind(row.catchFriendButton)})
              .Gap(4)
              .Bind(row.friendPanel),
      });
    // Both answers stay visible for as long as the row exists, so no field is bound to them.
    case PlayerIdType::Requests:
      return Row({answer("Decline", Skin::Red, "decline"), answer("Accept", Skin::Green, "accept")}).Gap(6);
    // Both buttons are built, and ShowGardenButtonOr hides one when the row is filled.
    case PlayerIdType::FbFriends:
      return Row({catchFriend.Bind(row.fbGardenButton),
                  round("Button Add", "icon_add_neighbour", Skin::Green, "add_as_neighbour").Bind(row.fbAddButton)});
    case PlayerIdType::Leaderboards:
      return Row({catchFriend.Bind(row.fbGardenButton),
                  round("Button Visit", "icon_visit", Skin::Blue, "garden").Bind(row.visitButton)});
  }
  // The four kinds have all returned above, so this serves only a value outside the enum.
  return Row();
}

Piece PlayerRow(NeighbourItemController& row, PlayerIdType kind) {
  const bool isRanked = kind == PlayerIdType::Neighbors || kind == PlayerIdType::Leaderboards;
  // A row without a rank gets a spacer instead, and its `rankBG` and `rankText` stay unbound, so
  // ShowRank must not be called for it.
  const Pieces parts{
      isRanked ? Rank(row) : Spacer(),
      PlayerPortrait(80, row.profilePicController, row.levelText),
      NameAndExperience(row),
      Buttons(row, kind).Named("Buttons"),
  };
  // The background is bound so that ShowRank can tint the player's own row.
  return Row(parts).On("row").Bind(row.bgImg).Height(116).Pad({12, 6, 14, 14}).Gap(12);
}

}  // namespace

// The controller has to exist before PlayerRow runs, since the pieces bind to its fields. The row
// shows no player until the caller has called Init on the result.
NeighbourItemController& AddNeighbourRow(Node& list, WSocial& window, PlayerIdType kind) {
  const auto build = [&window, kind](Node& node) {
    auto& row = node.Add<NeighbourItemController>();
    row.wSocial = window;
    PlayerRow(row, kind).Fill(node);
  };
  return *Node::Create({}, &list, build).Get<NeighbourItemController>();
}

}  // namespace yumblet

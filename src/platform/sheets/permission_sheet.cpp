/*
 * Fills a question sheet with the player's portrait and a request to list friends, and leaves the
 * buttons and the single answer to QuestionSheet.
 */
#include "platform/sheets/permission_sheet.h"

#include "platform/sheets/question_sheet.h"

namespace yumblet::platform {

using namespace kit;

void OpenPermissionSheet(const Sprite& avatar, std::function<void(bool isAllowed)> onClosed) {
  // The scale applies to avatar and frame alike, so the avatar appears at 96 * 1.3, about 125
  // units.
  const Piece portrait = Group("Portrait", {Icon(avatar, 96), Picture("avatar_frame")}).Scale(Vec2(1.3F));
  const QuestionSheet::Look look{
      .title = "Friends",
      .body = {Row({portrait.Size(136, 136), Icon("heart", 56), Icon("icon_neighbours", 136)}).Gap(28),
               Title("You are logged in!"), Paragraph("May Yumblet list your friends\nwho also play?")},
      .noButton = TextButton("Refuse Button", "Not Now", Skin::Red),
      .yesButton = TextButton("Allow Button", "ALLOW", Skin::Green),
  };
  Sheet::Open<QuestionSheet>("Permission Sheet", look, std::move(onClosed));
}

}  // namespace yumblet::platform

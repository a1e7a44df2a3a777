/*
 * Builds the portrait from a picture, its frame and a level badge, laid out at the frame's own
 * size and then scaled as one.
 */
#include "game/ui/widgets/player_portrait.h"

#include "engine/text/text.h"
#include "game/ui/widgets/profile_pic_controller.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {

Piece PlayerPortrait(float size, Ref<ProfilePicController>& picture, Ref<Text>& levelText) {
  const Piece frame = Picture("avatar_frame");
  const Piece level = Caption().Named("Level Text").FontSize(30).At(0, -3).Bind(levelText);
  const Pieces parts{
      Icon("default_profile", 96).Named("Profile Pic").Add<ProfilePicController>().Bind(picture),
      frame,
      Icon("exp", 66).Named("Level").At(-34, -32).With({level}),
  };
  // With a frame 128 wide, a size of 64 scales the parts by 0.5; the outer group takes the
  // requested size itself.
  return Group("Portrait", {Group("Parts", parts).Scale(Vec2(size / Sprite("avatar_frame")->size.x))}).Size(size, size);
}

}  // namespace yumblet::kit

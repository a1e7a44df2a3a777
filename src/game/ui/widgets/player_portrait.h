#pragma once

#include "platform/kit/piece.h"

namespace yumblet {

class ProfilePicController;
class Text;

namespace kit {

// A player's framed picture, with a star for the level on its lower left corner.
Piece PlayerPortrait(float size, Ref<ProfilePicController>& picture, Ref<Text>& levelText);

}  // namespace kit
}  // namespace yumblet

#pragma once

namespace yumblet {

// Registers the guide's bubble, the hand, the move demo and the how-to-play picture.
void RegisterTutorial();

}  // namespace yumblet

#pragma once

#include <string_view>

namespace yumblet {

class Camera;
class Image;
class Sprite;
class SpriteRenderer;

namespace Utilities {

// Shrinks the image's rectangle evenly until it fits the box. Nothing is ever enlarged.
void FitImageIntoRect(Image& img, int maxWidth, int maxHeight);
// Shows the sprite at its own size, or smaller if it would not fit a square of that side.
void SetSpriteFitted(Image& img, const Sprite& sprite, int maxSide);

// Whether any of the picture is in the camera's view.
bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera);

// For whatever loses its selection or goes away. Safe while the game quits.
void HideTooltip();

// When no program takes the address, a window tells the player where it leads.
void OpenLink(std::string_view address);
void OpenAppStorePage();
// Opens a mail to the game's support in the player's own program.
void OpenSupportMail(std::string_view subject, std::string_view body);

}  // namespace Utilities

}  // namespace yumblet

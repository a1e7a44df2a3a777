#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "platform/kit/keep_clear.h"

namespace yumblet {

class Camera;
class Image;
class Node;
class Sprite;
class SpriteRenderer;

namespace Utilities {

// Shrinks the image's rectangle evenly until it fits the box. Nothing is ever enlarged.
void FitImageIntoRect(Image& img, int maxWidth, int maxHeight);
// Shows the sprite at its own size, or smaller if it would not fit a square of that side.
void SetSpriteFitted(Image& img, const Sprite& sprite, int maxSide);

// Whether any of the picture is in the camera's view.
bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera);

// The vertical move, in screen pixels, that takes a rectangle on the screen clear of every KeepClear that shows on the
// interface, of the kinds up to `widest`, apart from `self`: upwards for a `direction` above 0, else downwards. None
// when no place on the screen is clear that way.
std::optional<float> ClearingMove(const Rect& rect, float direction, KeepClear::Kind widest,
                                  const Node* self = nullptr);
// The same among rectangles of the caller's choice.
std::optional<float> ClearingMoveAmong(const Rect& rect, float direction, const std::vector<Rect>& kept);
// The shorter of the two ways, or none.
std::optional<float> ShortestClearingMove(const Rect& rect, const std::vector<Rect>& kept);
// On the screen, the shown KeepClear rectangles of the kinds up to `widest`, but `self`.
std::vector<Rect> KeptClear(KeepClear::Kind widest, const Node* self = nullptr);

// For whatever loses its selection or goes away. Safe while the game quits.
void HideTooltip();

// When no program takes the address, a window tells the player where it leads.
void OpenLink(std::string_view address);
void OpenAppStorePage();
// Opens a mail to the game's support in the player's own program.
void OpenSupportMail(std::string_view subject, std::string_view body);

}  // namespace Utilities

}  // namespace yumblet

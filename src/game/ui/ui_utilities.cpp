/*
 * Helpers for the interface: fitting images, finding room on the screen, hiding the tooltip and
 * opening links. To find room, KeptClear gathers the marked rectangles that still show through
 * their masks, and ClearingMoveAmong pushes a rectangle past them in one direction. ClearingMove
 * and ShortestClearingMove build on these two. OpenLink falls back to a "WInfo" window when
 * opening fails, and the store page and support mail both go through it.
 */
#include "game/ui/ui_utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/ui/dialogs/w_info.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"
#include "platform/kit/keep_clear.h"
#include "platform/links.h"
#include "platform/services.h"

namespace yumblet::Utilities {

void FitImageIntoRect(Image& img, int maxWidth, int maxHeight) {
  Vec2& size = img.GetNode().size;
  const Vec2 excess = size / Vec2(maxWidth, maxHeight);
  // The larger excess divides both sides, which keeps the proportions: 200 by 100 in a box of 80
  // by 80 gives 2.5 and 1.25, so the size becomes 80 by 40. The 1 leaves an image that already
  // fits as it is. Both box sides must be above 0.
  size /= std::max({excess.x, excess.y, 1.F});
}

void SetSpriteFitted(Image& img, const Sprite& sprite, int maxSide) {
  img.sprite = sprite;
  // The size must be reset first: fitting only shrinks, so the image would otherwise keep the size
  // and proportions left from an earlier sprite.
  img.SetNativeSize();
  FitImageIntoRect(img, maxSide, maxSide);
}

bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera) {
  return renderer.Bounds().Overlaps(camera.View());
}

namespace {

// Between what moves out of the way and what it clears.
constexpr float kClearance = 6;

// The part of the node that the masks above it let show, if any.
std::optional<Rect> ShownRect(const Node& node) {
  Rect local = node.LocalRect();
  // A text that no layout sizes takes the room that it needs.
  if (Text* const text = node.Get<Text>(); text && (local.Size().x <= 0 || local.Size().y <= 0)) {
    // Infinite width measures the text without wrapping it, and the result stays centred on the
    // node.
    local = Rect::Around(local.Center(), text->PreferredSize(std::numeric_limits<float>::infinity()));
  }
  Rect rect = ScreenTransformOf(node).Bounds(local);
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->Get<Mask>()) rect = rect.Intersection(ScreenTransformOf(*above).Bounds(above->LocalRect()));
  }
  // A rectangle with no width or height left after the masks counts as hidden, so it blocks
  // nothing.
  if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return std::nullopt;
  return rect;
}

}  // namespace

std::vector<Rect> KeptClear(KeepClear::Kind widest, const Node* self) {
  std::vector<Rect> kept;
  const Core& core = Core::Instance();
  for (Node* const canvas : {core.overlayCanvas.Get(), core.topLayerCanvas.Get()}) {
    if (!canvas) continue;
    for (const KeepClear* const mark : canvas->GetAllInChildren<KeepClear>()) {
      const Node& node = mark->GetNode();
      // Kinds are compared by their order in the enum, so a wider `widest` takes in the kinds
      // before it as well.
      if (&node == self || !node.IsActiveInHierarchy() || mark->kind > widest) continue;
      if (const std::optional<Rect> shown = ShownRect(node)) kept.push_back(*shown);
    }
  }
  return kept;
}

std::optional<float> ClearingMove(const Rect& rect, float direction, KeepClear::Kind widest, const Node* self) {
  return ClearingMoveAmong(rect, direction, KeptClear(widest, self));
}

std::optional<float> ShortestClearingMove(const Rect& rect, const std::vector<Rect>& kept) {
  const std::optional<float> up = ClearingMoveAmong(rect, 1, kept);
  const std::optional<float> down = ClearingMoveAmong(rect, -1, kept);
  // Moves are signed, so their lengths are compared: 40 up against -25 down picks -25. A tie goes
  // up.
  if (up && down) return std::abs(*up) <= std::abs(*down) ? up : down;
  return up ? up : down;
}

// For example, a rectangle from y 100 to 130 going up against one from 120 to 160 moves by 160 + 6
// - 100 = 66 and then spans 166 to 196. The new place is tested against the whole list again,
// since it may run into another rectangle.
std::optional<float> ClearingMoveAmong(const Rect& rect, float direction, const std::vector<Rect>& kept) {
  float move = 0;
  // Each step clears one rectangle for good, so there are no more steps than rectangles.
  for (size_t step = 0; step <= kept.size(); ++step) {
    const Rect moved{rect.min + Vec2(0, move), rect.max + Vec2(0, move)};
    const auto blocking = std::ranges::find_if(kept, [&moved](const Rect& other) { return other.Overlaps(moved); });
    if (blocking == kept.end()) {
      // Only the final place is checked against the screen, and only its top and bottom. A
      // rectangle that nothing blocks but that already sticks out there gives none too, not 0.
      if (moved.min.y < 0 || moved.max.y > Screen::size.y) return std::nullopt;
      return move;
    }
    move += direction > 0 ? blocking->max.y + kClearance - moved.min.y : blocking->min.y - kClearance - moved.max.y;
  }
  return std::nullopt;
}

void HideTooltip() {
  // Quitting is tested first, so that Core::Instance() is not called at all during shutdown.
  if (!Core::isQuitting && Core::Instance().tooltipManager) Core::Instance().tooltipManager->HideTooltipImmediately();
}

namespace {

constexpr std::string_view kMailScheme = "mailto:";

// A mail link carries its subject and body too, which the player can do without.
WInfoData UnopenedLinkInfo(std::string_view address) {
  if (address.starts_with(kMailScheme)) {
    // "mailto:box?subject=Hi" has its '?' at 10, and 10 - 7 leaves the 3 letters of "box". Without
    // a '?', find returns npos, and the count is still large enough to take the whole rest.
    const std::string_view mailbox = address.substr(kMailScheme.size(), address.find('?') - kMailScheme.size());
    return {
        .title = "No Mail Program",
        .description = fmt::format("No mail program could be opened. Please write to:\n\n{}", Text::Literal(mailbox))};
  }
  return {.title = "No Browser",
          .description =
              fmt::format("No browser could be opened. You will find the page at:\n\n{}", Text::Literal(address))};
}

}  // namespace

void OpenLink(std::string_view address) {
  // The callback keeps its own copy of the address, because the caller's string may be gone by the
  // time the task ends.
  Core::Instance().services.links.Open(address).Then([address = std::string(address)](const Task<>& opened) {
    if (opened.Status() != TaskStatus::Failed || Core::isQuitting) return;
    WindowManager& windows = *Core::Instance().windowManager;
    // Above the window that asked, which may be on the top layer.
    const Node* const asking = windows.currentActiveWindow();
    const bool isOnTopLayer = asking && asking->Parent() == Core::Instance().topLayerCanvas.Get();
    windows.ShowWindow("WInfo", UnopenedLinkInfo(address), /*useAnim=*/true, {}, isOnTopLayer);
  });
}

void OpenAppStorePage() { OpenLink(Constants::STORE_LINK_ANDROID); }

void OpenSupportMail(std::string_view subject, std::string_view body) {
  OpenLink(
      fmt::format("mailto:{}?subject={}&body={}", Constants::SUPPORT_EMAIL, MyEscapeURL(subject), MyEscapeURL(body)));
}

}  // namespace yumblet::Utilities

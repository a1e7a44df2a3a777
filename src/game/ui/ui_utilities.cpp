#include "game/ui/ui_utilities.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/ui/tooltip_manager.h"
#include "platform/links.h"
#include "platform/services.h"

namespace yumblet::Utilities {
namespace {

// The rectangle's corners, measured from its two anchors.
Rect Offsets(const Node& rt) { return {rt.position - rt.size * rt.pivot, rt.position + rt.size * (1.F - rt.pivot)}; }

void SetOffset(Node& rt, Vec2 Rect::* corner, int axis, float offset) {
  Rect offsets = Offsets(rt);
  (offsets.*corner)[axis] = offset;
  rt.size = offsets.Size();
  rt.position = offsets.At(rt.pivot);
}

}  // namespace

void FitImageIntoRect(Image& img, int maxWidth, int maxHeight) {
  Vec2& size = img.GetNode().size;
  const Vec2 excess = size / Vec2(maxWidth, maxHeight);
  size /= std::max({excess.x, excess.y, 1.F});
}

void SetSpriteFitted(Image& img, const Sprite& sprite, int maxSide) {
  img.sprite = sprite;
  img.SetNativeSize();
  FitImageIntoRect(img, maxSide, maxSide);
}

bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera) {
  return renderer.Bounds().Overlaps(camera.View());
}

void SetLeft(Node& rt, float left) { SetOffset(rt, &Rect::min, 0, left); }
void SetRight(Node& rt, float right) { SetOffset(rt, &Rect::max, 0, -right); }
void SetTop(Node& rt, float top) { SetOffset(rt, &Rect::max, 1, -top); }
void SetBottom(Node& rt, float bottom) { SetOffset(rt, &Rect::min, 1, bottom); }

void HideTooltip() {
  if (!Core::isQuitting && Core::Instance().tooltipManager) Core::Instance().tooltipManager->HideTooltipImmediately();
}

void OpenLink(std::string_view address) { Core::Instance().services.links.Open(address); }

void OpenAppStorePage() { OpenLink(Constants::STORE_LINK_ANDROID); }

void OpenSupportMail(std::string_view subject, std::string_view body) {
  OpenLink(
      fmt::format("mailto:{}?subject={}&body={}", Constants::SUPPORT_EMAIL, MyEscapeURL(subject), MyEscapeURL(body)));
}

}  // namespace yumblet::Utilities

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

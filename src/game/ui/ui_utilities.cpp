#include "game/ui/ui_utilities.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/ui/dialogs/w_info.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"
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

namespace {

constexpr std::string_view kMailScheme = "mailto:";

// A mail link carries its subject and body too, which the player can do without.
WInfoData UnopenedLinkInfo(std::string_view address) {
  if (address.starts_with(kMailScheme)) {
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

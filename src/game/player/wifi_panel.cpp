/*
 * Turns the panel on and off and runs its icon's endless blink.
 */
#include "game/player/wifi_panel.h"

#include "engine/canvas/image.h"
#include "engine/tween/tweener.h"

namespace yumblet {

void WifiPanel::Show(bool darkBG) {
  GetNode().SetActive(true);
  Image& background = *GetNode().Get<Image>();
  background.color = kBlack.WithAlpha(darkBG ? 0.5F : 0);
  background.raycastTarget = darkBG;

  Icon().color = kWhite;
  // A repeated Show keeps the blink that runs instead of laying a second one over it.
  if (Animate(Icon()).IsTweening()) return;
  Animate(Icon()).Fade(0.5F, 0.5F).SetEase(Ease::InCubic).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void WifiPanel::Hide() {
  Animate(Icon()).Kill();
  GetNode().SetActive(false);
}

Image& WifiPanel::Icon() const { return *GetNode().Child("Icon").Get<Image>(); }

}  // namespace yumblet

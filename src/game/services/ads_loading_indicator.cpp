/*
 * Decides once, in Awake, whether the spinner shows, and turns it in Update.
 */
#include "game/services/ads_loading_indicator.h"

#include "engine/canvas/image.h"
#include "game/core/core.h"
#include "game/services/ads_manager.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

constexpr Color kDimmed = Color::Hex(0xbababa);
// A step per frame, not per second: 180 degrees a second at 60 frames, 90 at 30.
constexpr float kDegreesPerFrame = -3;

}  // namespace

void AdsLoadingIndicator::Awake() {
  // Not read again here, so a video that loads later changes neither spinner nor tint.
  const bool isLoaded = Core::Instance().adsManager->IsRewardedLoaded();
  GetNode().SetActive(!isLoaded);
  if (auto* const buttonImgToTint = GetNode().Parent()->Get<Image>())
    buttonImgToTint->color = isLoaded ? kWhite : kDimmed;
}

void AdsLoadingIndicator::Update() { GetNode().rotation += kDegreesPerFrame; }

kit::Piece kit::AdSpinner() {
  return Icon("spinner", 44).Named("Ad Spinner").Anchor(kTopRight, -8, -8).Add<AdsLoadingIndicator>();
}

}  // namespace yumblet

#include "game/garden/scene/garden_banner.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/garden/ravine/layers.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

// In the world, for the normal view: below the claw and its monster and above the buttons, or else between the claw
// and the stage notice.
constexpr float kHeightInView = -2.7F;
constexpr float kHighHeightInView = 3.3F;
// The banner's own half size, and how far the star reaches above its middle.
constexpr Vec2 kHalfSize{3.F, 0.64F};
constexpr float kStarReach = 2.8F;
constexpr float kMargin = 0.15F;
constexpr float kSweep = 70;
constexpr float kFadeSeconds = 0.3F;
constexpr float kShownSeconds = 1.5F;
constexpr Color kUnseen = kWhite.WithAlpha(0);

}  // namespace

void GardenBanner::Show(std::string message, bool showStar) {
  // A banner that is still up, as the countdown's is from one second to the next, keeps its panel and only sweeps
  // the new words in: a panel that opened anew would stand empty while they came.
  const bool isUp = GetNode().IsActive() && background->color.a >= 1;
  KillTweens();
  GetNode().SetActive(true);
  if (!isUp) {
    background->color = kUnseen;
    background->GetNode().scale = {0, 1};
  }
  Animate(background).Fade(1, kFadeSeconds);
  Animate(background->GetNode()).Scale(1, kFadeSeconds);

  text->text = std::move(message);
  text->color = kUnseen;
  text->GetNode().position.x = -kSweep;
  // The words come in with the panel, so that it is never seen empty.
  Animate(text).Fade(1, kFadeSeconds);
  Animate(text->GetNode()).LocalMoveX(0, kFadeSeconds);

  hasStar_ = showStar;
  star->scale = Vec2(0);
  if (showStar) Animate(star).Scale(1, 0.5F).SetDelay(0.3F).SetEase(Ease::OutBack);
  Invoke("Hide", Seconds(kShownSeconds), [this] { Hide(); });
}

void GardenBanner::LateUpdate() {
  // Once it has faded away there is nothing to place.
  if (!GetNode().IsActive() || (background->color.a <= 0 && text->color.a <= 0)) return;
  const float scale = closeUp ? closeUp() : 1;
  GetNode().scale = Vec2(scale);
  const std::optional<Rect> keepClear = keepClearOf ? keepClearOf() : std::nullopt;
  if (keepClear) {
    const auto covers = [&](bool high) {
      return PlaceAt(high ? kHighHeightInView : kHeightInView, scale).Overlaps(*keepClear);
    };
    // It moves only when it must, and stays low when both places are taken.
    if (covers(isHigh_)) isHigh_ = !isHigh_ && !covers(true);
  } else {
    isHigh_ = false;
  }
  GetNode().position.y = (isHigh_ ? kHighHeightInView : kHeightInView) * scale;
}

Rect GardenBanner::PlaceAt(float heightInView, float scale) const {
  const Vec2 centre = GetNode().Parent()->WorldPosition() + Vec2(0, heightInView * scale);
  Rect place = Rect::Around(centre, 2.F * (kHalfSize + kMargin) * scale);
  if (hasStar_) place.max.y = centre.y + kStarReach * scale;
  return place;
}

void GardenBanner::Hide() {
  KillTweens();
  Animate(background).Fade(0, kFadeSeconds);
  Animate(text).Fade(0, kFadeSeconds);
  Animate(star).Scale(0, kFadeSeconds);
}

void GardenBanner::KillTweens() {
  Stop("Hide");
  Animate(background).Kill();
  Animate(text).Kill();
  Animate(star).Kill();
}

GardenBanner& BuildBanner(Node& camera, std::string name, float width, float fontSize) {
  using namespace kit;
  Node& root = camera.AddChild(std::move(name), {0, kHeightInView});
  auto& banner = root.Add<GardenBanner>();
  const Pieces parts{
      Picture("panel_dark").Size(width, 128).Bind(banner.background),
      Group("Star", {Sunburst(340), Icon("star_on", 130)}).At(0, 106).Bind(banner.star),
      // A long text shrinks to fit rather than spill out of its panel.
      Caption()
          .FontSize(fontSize)
          .Size(width - 50, 110)
          .Set<Text>([](Text& label) {
            label.outlineWidth = 7;
            label.autoSize = true;
            label.minFontSize = 36;
          })
          .Bind(banner.text),
  };
  Group("Canvas", parts).Add<Canvas>(Depth::kSigns, CanvasMode::World).AddTo(root);
  root.SetActive(false);
  return banner;
}

}  // namespace yumblet

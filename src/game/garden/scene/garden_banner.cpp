#include "game/garden/scene/garden_banner.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/garden/ravine/layers.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

// In the world: below the claw and its monster, and above the buttons.
constexpr float kHeightInView = -2.7F;
constexpr float kSweep = 70;
constexpr float kFadeSeconds = 0.3F;
constexpr float kShownSeconds = 1.5F;
constexpr Color kUnseen = kWhite.WithAlpha(0);

}  // namespace

void GardenBanner::Show(std::string message, bool showStar) {
  KillTweens();
  GetNode().SetActive(true);
  background->color = kUnseen;
  background->GetNode().scale = {0, 1};
  Animate(background).Fade(1, kFadeSeconds);
  Animate(background->GetNode()).Scale(1, kFadeSeconds);

  text->text = std::move(message);
  text->color = kUnseen;
  text->GetNode().position.x = -kSweep;
  Animate(text).Fade(1, kFadeSeconds).SetDelay(0.2F);
  Animate(text->GetNode()).LocalMoveX(0, kFadeSeconds).SetDelay(0.2F);

  star->scale = Vec2(0);
  if (showStar) Animate(star).Scale(1, 0.5F).SetDelay(0.3F).SetEase(Ease::OutBack);
  Invoke("Hide", Seconds(kShownSeconds), [this] { Hide(); });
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
      Caption().FontSize(fontSize).Set<Text>([](Text& label) { label.outlineWidth = 7; }).Bind(banner.text),
  };
  Group("Canvas", parts).Add<Canvas>(Depth::kSigns, CanvasMode::World).AddTo(root);
  root.SetActive(false);
  return banner;
}

}  // namespace yumblet

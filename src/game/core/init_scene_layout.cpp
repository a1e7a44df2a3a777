/*
 * Lays out the boot scene and binds the loading bar, the version text and the canvas to the
 * InitSceneController that drives them. The canvas starts hidden, and the controller shows it once
 * the atlases read by PreloadBootScreen are there.
 */
#include <array>

#include "engine/assets/atlases.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/init_scene_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

constexpr float kFirstFill = 0.1F;
// One list serves the registration and the preload, so the two cannot drift apart.
constexpr std::array kBootAtlases{"boot", "ui"};

void BuildInitScene(Node& root) {
  auto& boot = root.Add<InitSceneController>();
  root.AddChild("Main Camera").Add<Camera>().background = kNight;

  const auto bob = [&boot](Node& logo) {
    // Yoyo plays each pass back again, so a full swell takes 2.8 seconds.
    boot.Animate(logo).Scale(1.03F, 1.4F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo).Unscaled();
  };
  // Shown from the second frame, once its pictures have been read: the first frame comes at once, with only the sky.
  boot.bootCanvas =
      ScreenCanvas("Boot Canvas", 0,
                   {
                       Backdrop("boot_backdrop"),
                       Picture("logo").Named("Logo").At(0, 280).Do(bob),
                       Bar(520).Named("Loading Bar").Anchor(kBottom, 0, 96).Bind(boot.loadingBar, "Fill"),
                       Caption().Named("Version Text").FontSize(26).Anchor(kBottom, 0, 44).Bind(boot.versionText),
                   })
          .Hidden()
          .AddTo(root);
  // The bar stands at a tenth until the boot reports its first stage, 50 percent, after the
  // sign-in.
  boot.loadingBar->fillAmount = kFirstFill;
}

}  // namespace

void RegisterInitScene() {
  Scenes::Register(std::string(NameOf(SceneID::InitScene)),
                   {.build = BuildInitScene, .atlases = {kBootAtlases.begin(), kBootAtlases.end()}});
}

AnyTask PreloadBootScreen() {
  std::vector<AnyTask> reads;
  reads.reserve(kBootAtlases.size());
  for (const char* const atlas : kBootAtlases) reads.push_back(Atlases::Preload(atlas));
  // Done only when each atlas has been read.
  return WhenAll(std::move(reads));
}

}  // namespace yumblet

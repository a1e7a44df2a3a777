/*
 * Builds the garden scene under a root node and fills in the controller's references as the pieces
 * come into being. The controller is made first, because the machines, cameras, label and
 * interface are all written into it. The cameras bring along two banners, whose callbacks look up
 * the claw, the monsters and the warning sign only when they are called, so those may appear and
 * vanish later. The powder's dust is built apart from the scene, on a root of its own.
 */
#include "game/garden/scene/garden_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/claw_templates.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machines/upgrades_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/obstacles_generator.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/scene/garden_banner.h"
#include "game/garden/scene/garden_view.h"
#include "game/monsters/monster.h"
#include "game/services/debug_tap_area.h"
#include "game/ui/widgets/camera_fit_screen.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

constexpr Color kSky = Color::Hex(0x4fb6fb);
// In the sky over the right cliff, where nobody taps by chance.
constexpr Vec2 kDebugTapSpot{3.1F, 4.6F};

// The settings that AddFollowCamera copies onto a camera. A smaller orthographicSize shows less of
// the world and so brings it closer: 3.4 against 6.4 makes things about 1.9 times as large.
struct CameraRig {
  const char* name;
  float orthographicSize;
  Vec2 offset;
  Vec2 damping;
};

// The view keeps more room below the claw than above it, since that is where the player aims.
constexpr CameraRig kFollowRig{"Follow Camera", 6.4F, {0, -0.6F}, {1, 0.8F}};
constexpr CameraRig kCloseUpRig{"Close-up Camera", 3.4F, {0, 0.3F}, {0.2F, 0.2F}};
constexpr float kBlendSeconds = 0.5F;
// A monster this little below the claw is the one the player aims at, and as much in sight as the claw; so is one this
// little beside it, which a claw that closed next to it has just missed.
constexpr float kAimReach = 1.5F;
constexpr float kAimBeside = 1;

// Of the two, the one added later is shown while both are on.
FollowCamera& AddFollowCamera(Node& root, CameraDirector& director, const CameraRig& rig) {
  // The node starts switched off, so neither camera is shown until something else turns it on.
  Node& node = root.AddChild(rig.name);
  node.SetActive(false);
  auto& camera = node.Add<FollowCamera>();
  camera.orthographicSize = rig.orthographicSize;
  camera.offset = rig.offset;
  camera.damping = rig.damping;
  director.cameras.emplace_back(camera);
  return camera;
}

// What a banner must not cover: the claw, what it holds, a monster that it is about to close on or has just missed,
// and the sign of rock over the rising claw.
std::optional<Rect> ClawAndItsAim(const GardenSceneController& garden) {
  // Without a claw there is nothing to keep clear, and the banner is free to stay where it is.
  if (!garden.clawController) return std::nullopt;
  Rect clear = garden.clawController->Bounds();
  // Reaches below and to both sides of the claw, but not above it. A claw from (-0.5, 2) to (0.5,
  // 3) gives an aim from (-1.5, 0.5) to (1.5, 3). It is fixed before the loop, so a monster that
  // joins the clear area does not draw in the next one beside it.
  const Rect aim{clear.min - Vec2(kAimBeside, kAimReach), clear.max + Vec2(kAimBeside, 0)};
  for (const Ref<Node>& monster : garden.monstersGOs) {
    // A slot may have no monster, and Respawn empties the references as well.
    if (!monster || !monster->IsActive()) continue;
    const std::optional<Rect> body = monster->Get<Monster>()->SolidBounds();
    if (body && body->Overlaps(aim)) clear = clear.Union(*body);
  }
  // The sign is made of several sprites, so the area grows by each of them.
  if (garden.warningSign && garden.warningSign->IsActive()) {
    for (const SpriteRenderer* sign : garden.warningSign->GetAllInChildren<SpriteRenderer>()) {
      clear = clear.Union(sign->Bounds());
    }
  }
  return clear;
}

void BuildCameras(Node& root, GardenSceneController& garden) {
  Node& node = root.AddChild("Main Camera");
  node.Add<Camera>().background = kSky;
  node.Add<CameraFitScreen>();
  // The view sits on the camera's own node, which is also the parent that CreatePowdersParticle
  // gives to the dust.
  garden.view = node.Add<GardenView>();

  auto& director = node.Add<CameraDirector>();
  director.blendSeconds = kBlendSeconds;
  // Unscaled time keeps the blend at half a second even while the game runs slowed down.
  director.blendTime = TimeBase::Unscaled;
  // The order matters: the close-up is added second, so it can be turned on over the follow camera
  // without turning that one off.
  garden.vCam = AddFollowCamera(root, director, kFollowRig);
  garden.vCamZoomed = AddFollowCamera(root, director, kCloseUpRig);

  garden.zoomPS = BuildZoomStreaks(node);
  garden.countdown = BuildBanner(node, "Countdown", 150, 96);
  garden.bigText = BuildBanner(node, "Big Text", 600, 84);
  // Both callbacks hold a Ref and test it, since a banner may still ask after the garden is gone.
  for (GardenBanner* banner : {&*garden.countdown, &*garden.bigText}) {
    banner->keepClearOf = [garden = Ref(garden)] { return garden ? ClawAndItsAim(*garden) : std::nullopt; };
    // Gives the current view size as a share of the normal one: 3.4 against 6.4 is about 0.53.
    // Until the normal size is known it answers 1, which also avoids a division by zero.
    banner->closeUp = [garden = Ref(garden)] {
      const Camera* const camera = Camera::Main();
      const bool isKnown = garden && camera && garden->normalCamOrthographicSize > 0;
      return isKnown ? camera->orthographicSize / garden->normalCamOrthographicSize : 1.F;
    };
  }
}

// The label has a canvas of its own in the world, apart from the interface, so switching off the
// UI canvas does not hide it.
void BuildInfoLabel(Node& root, GardenSceneController& garden) {
  using namespace kit;
  Column({Caption().FontSize(28).Bind(garden.monsterInfoText)})
      .Named("Info Label")
      .On("panel_dark")
      .Pad(Padding::Sides(22, 14))
      .Add<Canvas>(Depth::kSigns, CanvasMode::World)
      .Hidden()
      .AddTo(root);
}

void BuildMachines(Node& root, GardenSceneController& garden) {
  // A machine's place in upgradesControllers equals its index in machineSpots, so they must be
  // added in this order.
  for (int idx = 0; idx < std::ssize(Ravine::machineSpots); ++idx) {
    garden.upgradesControllers.emplace_back(BuildMachine(root, idx));
  }
  // One particle system serves all the machines. At a rate of 45 and lives of 0.6 to 1 second,
  // about 36 sparkles are in the air at a time.
  garden.upgradePS = root.AddChild("Upgrade Sparkles")
                         .Add<ParticleSystem>(ParticleSettings{.sprite = "star_particle",
                                                               .colors = {kit::kYellow, kWhite},
                                                               .rate = 45,
                                                               .area = {1.6F, 1.4F},
                                                               .lifetime = {0.6F, 1},
                                                               .direction = {80, 100},
                                                               .speed = {1, 2.2F},
                                                               .size = {0.18F, 0.42F},
                                                               .spin = {-200, 200},
                                                               .fadeIn = 0.15F});
  garden.upgradePS->sortingOrder = Depth::kEffects;
}

}  // namespace

void BuildGardenScene(Node& root) {
  // Comes before everything else because the builders below store what they make in the
  // controller.
  Node& controller = root.AddChild("Game Controller");
  controller.tag = "GameController";
  auto& garden = controller.Add<GardenSceneController>();
  garden.obstaclesGenerator = controller.Add<ObstaclesGenerator>();

  garden.targetLine = Ravine::Build(root);
  garden.struggleInfo = BuildStruggleInfo(root);
  garden.warningSign = BuildWarningSign(root);
  garden.gotSpiritPS = BuildSpiritSparkles(root);
  BuildMachines(root, garden);
  BuildCameras(root, garden);
  BuildInfoLabel(root, garden);
  BuildGardenHud(root, garden);
  AddDebugTapArea(root, kDebugTapSpot);
}

// The particle system must sit on the root itself, where CreatePowdersParticle looks for it to set
// the colour. A rate of 10 with lives of 3 to 5 seconds settles at about 40 specks, and the burst
// of 14 keeps the view from starting empty. Directions around 270 degrees point down.
void BuildPowderParticle(Node& root) {
  const ParticleSettings dust{.sprite = "warp_sparkle",
                              .burst = 14,
                              .rate = 10,
                              .area = {10, 18},
                              .lifetime = {3, 5},
                              .direction = {250, 290},
                              .speed = {0.4F, 0.9F},
                              .size = {0.16F, 0.36F},
                              .spin = {-60, 60},
                              .fadeIn = 0.25F,
                              .staysBehind = true};
  root.Add<ParticleSystem>(dust).sortingOrder = Depth::kEffects;
}

}  // namespace yumblet

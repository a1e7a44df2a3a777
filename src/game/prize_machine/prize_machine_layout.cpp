/*
 * Builds the prize machine scene in code and hands its parts to the controllers that animate them.
 * BuildPrizeMachineScene adds the scene controller first, and the functions above it then create
 * nodes under the root and store references to them in its fields. Many positions come from the
 * named lists of Places, where the lists for holes, prizes and amounts share one index. Pictures
 * are sprites in world units, texts and buttons are canvas pieces, and AtPlace turns the one
 * measure into the other.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "game/economy/balance_panels.h"
#include "game/prize_machine/launch_button_controller.h"
#include "game/prize_machine/light_controller.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/table/launch_spring.h"
#include "game/prize_machine/table/prize_table.h"
#include "game/prize_machine/table/table_orders.h"
#include "game/services/debug_tap_area.h"
#include "game/ui/widgets/camera_fit_screen.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

using Machine = PrizeMachineSceneController;
using PrizeTable::AddPicture;
using PrizeTable::Places;

// Each hole shines in the colour of its window's frame.
constexpr std::array kHoleColors{Color::Hex(0xbfefff, 0.55F), Color::Hex(0xcfff8a, 0.55F), Color::Hex(0xffe66b, 0.85F),
                                 Color::Hex(0xffc2da, 0.55F), Color::Hex(0xe3ccff, 0.55F)};
constexpr float kReelTurnsPerSecond = 6;
// On the cabinet's right shoulder, where nobody taps by chance.
constexpr Vec2 kDebugTapSpot{3.1F, 4.9F};
// In canvas units from the cabinet's middle.
constexpr float kConsoleY = -566;

// A canvas that belongs to the cabinet, and so zooms with it.
Piece CabinetCanvas(std::string name, int order, Pieces children) {
  return Group(std::move(name), std::move(children)).Add<Canvas>(order, CanvasMode::World);
}

// Lets a text on a cabinet canvas sit on a spot given in world units, as the sprites' spots are.
Piece AtPlace(const Piece& piece, Vec2 place) {
  return piece.At(place.x * kUnitsPerWorldUnit, place.y * kUnitsPerWorldUnit);
}

// The picture's own scale stays free for its animations.
SpriteRenderer& AddPrizePicture(Node& parent, Vec2 at, float scale) {
  Node& frame = parent.AddChild("Prize Frame", at);
  // The jackpot swells the picture to 1.2, which in a frame of 0.74 shows as about 0.89.
  frame.scale = Vec2(scale);
  return AddPicture(frame, "Prize", {}, Vec2(0), TableOrder::kPrize);
}

// Two strips, one above the other, that run downwards without end.
Node& AddReel(Node& window) {
  // The reel slides down by up to one strip's height and jumps back to 0. The second strip is one
  // height up, so at the jump it stands where the first is about to be, and the seam does not
  // show.
  const Sprite strip("prize_reel");
  const float height = strip->size.y / kUnitsPerWorldUnit;
  Node& reel = window.AddChild("Reel");
  for (const float y : {0.F, height}) AddPicture(reel, "Strip", strip, {0, y}, TableOrder::kReel);
  // The window's x shifts the phase, so windows at different x need not turn in step. fract stays
  // between 0 and 1 for a negative x too: -0.3 becomes 0.7, and the reel starts 0.7 of a strip
  // down.
  const auto spin = [&reel, height, phase = window.position.x](float seconds) {
    reel.position.y = -height * glm::fract(seconds * kReelTurnsPerSecond + phase);
  };
  reel.Add<Animator>().AddState("Spin", {.pose = spin});
  reel.SetActive(false);
  return reel;
}

Machine::AdIcon AddAdIcon(Node& root, int holeIdx) {
  Node& icon = root.AddChild("Ad Icon", Places("hole").at(holeIdx) + Vec2(0, 0.72F));
  SpriteRenderer& picture = AddPicture(icon, "Picture", "ads_icon", Vec2(0), TableOrder::kAdIcon);
  picture.GetNode().scale = Vec2(0.62F);
  // The bob moves the inner picture, which leaves the icon's own position and scale to the code
  // that shows and hides it.
  const auto bob = [&node = picture.GetNode()](float seconds) { node.position.y = 0.04F * std::sin(4 * seconds); };
  icon.Add<Animator>().AddState("Bob", {.pose = bob});
  icon.SetActive(false);
  return {icon, picture, holeIdx};
}

// Fills in the holes and the ad slots. The places and the colours are read with at(), so each list
// needs an entry for every hole.
void AddHoles(Node& root, Machine& machine) {
  Pieces amounts;
  for (int idx = 0; idx < std::ssize(machine.holes); ++idx) {
    Machine::Hole& hole = machine.holes[idx];
    hole.light = AddPicture(root, "Hole Light", "prize_hole_light", Places("hole").at(idx), TableOrder::kLight);
    hole.light->color = kHoleColors.at(idx);
    Node& window = AddPicture(root, "Window", "prize_window", Places("prize").at(idx), TableOrder::kNiche).GetNode();
    hole.prizeAnim = AddReel(window);
    hole.prizeSprite = AddPrizePicture(window, Vec2(0), 0.74F);
    const Piece amount = Caption().Named(fmt::format("Amount {}", idx + 1)).FontSize(26).Shrink().Size(84, 34);
    amounts.push_back(AtPlace(amount.Bind(hole.prizeText), Places("amount").at(idx)));
    // The jackpot hole gets no ad icon, so beyond it a slot's index is one less than its hole's;
    // holeIdx keeps the link.
    if (idx != PrizeTable::kJackpotHole) machine.adIcons.push_back(AddAdIcon(root, idx));
  }
  CabinetCanvas("Amounts", TableOrder::kConsole, amounts).AddTo(root);
}

void AddDoorway(Node& root, Machine& machine) {
  const Vec2 at = Places("door").at(0);
  AddPicture(root, "Doorway", "prize_doorway", at, TableOrder::kNiche);
  // The picture and the amount stand side by side, 0.4 to the left and 0.42 to the right of the
  // doorway's middle. ShowPrizeGot slides the door aside to show them.
  machine.prizeGotSprite = AddPrizePicture(root, at - Vec2(0.4F, 0), 0.88F);
  const Piece amount = Caption().Named("Prize Got Text").FontSize(58).Shrink().Size(80, 76).Bind(machine.prizeGotText);
  CabinetCanvas("Prize Got", TableOrder::kPrize, {AtPlace(amount, at + Vec2(0.42F, 0))}).AddTo(root);
  machine.prizeGotDoor = AddPicture(root, "Door", "prize_door", at, TableOrder::kDoor).GetNode();
}

// The order of the places is the order in which a Sequence strip runs. The dark bulbs are not
// among the strip's lights, so they stay as they are when a light fades out; without a dark
// picture the spot shows nothing in between.
void AddLightStrip(Node& root, Machine& machine, const char* places, LightType type, const Sprite& lit,
                   const Sprite& dark = {}) {
  Node& node = root.AddChild("Light Strip");
  auto& strip = node.Add<LightController>(type);
  for (const Vec2 at : Places(places)) {
    if (dark) AddPicture(node, "Bulb", dark, at, TableOrder::kLight);
    strip.lights.emplace_back(AddPicture(node, "Light", lit, at, TableOrder::kLight));
  }
  // The strip subscribes itself, so the machine raises one event and needs no list of its strips.
  strip.Listen(machine.OnIntensityChange, [&strip](int intensity) { strip.SetIntensity(intensity); });
}

ParticleSystem& AddEffect(Node& root, std::string name, Vec2 at, ParticleSettings settings) {
  auto& effect = root.AddChild(std::move(name), at).Add<ParticleSystem>(std::move(settings));
  effect.sortingOrder = TableOrder::kEffect;
  return effect;
}

void AddJackpotEffects(Node& root, Machine& machine) {
  // The 90 pieces of the burst and 110 a second for 0.8 seconds make about 178; the last may live
  // on for 2.6 seconds after that.
  const ParticleSettings fountain{.sprite = "confetti",
                                  .colors = {kRed, kYellow, kGreen, kCream, kPurple, Color::Hex(0x8ff6e0)},
                                  .burst = 90,
                                  .rate = 110,
                                  .duration = 0.8F,
                                  .lifetime = {1.8F, 2.6F},
                                  .direction = {62, 118},
                                  .speed = {6, 15},
                                  .gravity = {0, -6},
                                  .drag = 1.1F,
                                  .size = {0.14F, 0.24F},
                                  .spin = {-400, 400}};
  const ParticleSettings shower{.sprite = "star_on",
                                .rate = 36,
                                .duration = 2,
                                .area = {7.2F, 0},
                                .lifetime = 2,
                                .direction = {260, 280},
                                .speed = {2, 5},
                                .gravity = {0, -3},
                                .size = {0.3F, 0.7F},
                                .spin = {-160, 160},
                                .fadeIn = 0.1F};
  machine.jackpotPS = AddEffect(root, "Jackpot", Places("hole").at(PrizeTable::kJackpotHole), fountain);
  // The stars start below the doorway, so as not to hide the prize.
  machine.bigJackpotPS = AddEffect(root, "Big Jackpot", {0, 4}, shower);
}

// The label's "Face" sinks when the button is down.
Piece ConsoleButton(std::string name, const Sprite& sprite, const Piece& label) {
  // ShowFace finds this group by name and sets its y to 0 or -7. The label's own 6 is added to
  // that, so the text stands at 6 when up and at -1 when down.
  return Picture(sprite).Named(std::move(name)).Solid().With({Group("Face", {label.At(0, 6)})});
}

void AddConsole(Node& root, Machine& machine) {
  auto& launcher = root.AddChild("Launcher").Add<LaunchButtonController>();
  launcher.sceneController = machine;
  machine.launchButtonController = launcher;
  // Unlike the auto button, the launch button has no click handler, since LaunchButtonController
  // watches the touches itself. The names of the refill and auto buttons are the ones that the
  // hints look for, so they have to change together.
  const Pieces controls{
      Bar(196, "bar_fill_gold").Named("Power Bar").Rotate(90).At(315, -346).Bind(machine.powerBarImg, "Fill"),
      Caption("POWER").FontSize(21).At(315, -458),
      ItemsPanel(ItemsSubType::PrizeToken).Width(180).At(-230, kConsoleY),
      TextButton("Refill Button", "REFILL", Skin::Green)
          .Size(196, 88)
          .At(-228, kConsoleY)
          .Set<Image>([](Image& face) { face.isShiny = true; })
          .Reports(machine, "refill")
          .Bind(machine.refillButton),
      ConsoleButton("Launch Button", "button_launch", Caption("LAUNCH").FontSize(46))
          .At(0, kConsoleY)
          .Bind(launcher.launchButtonImage),
      ConsoleButton("Auto Button", "button_auto", Caption("AUTO").FontSize(32).Bind(launcher.autoBtnText))
          .At(228, kConsoleY)
          .OnClick(launcher, [&launcher] { launcher.ToggleAuto(); })
          .Bind(launcher.autoButtonImage),
  };
  CabinetCanvas("Console", TableOrder::kConsole, controls).AddTo(root);
  machine.powerBarImg->fillAmount = 0;
}

// These sit on a screen canvas, apart from the cabinet's, and so keep their size when the cabinet
// zooms.
void AddBalances(Node& root) {
  const Pieces panels{
      ItemsPanel(ItemsSubType::CatchToken).Anchor(kTop, -240, -42),
      ItemsPanel(ItemsSubType::Gold).Anchor(kTop, 0, -42),
      ItemsPanel(ItemsSubType::Diamond).Anchor(kTop, 240, -42),
  };
  ScreenCanvas("UI Canvas", 0, {Group("Safe Area Panel", panels).Stretch().Add<SafeAreaPanel>()})
      .Tagged("UICanvas")
      .AddTo(root);
}

}  // namespace

void BuildPrizeMachineScene(Node& root) {
  Node& controller = root.AddChild("Prize Machine");
  controller.tag = "GameController";
  // The machine comes first, because the parts below are stored in it or listen to its events.
  auto& machine = controller.Add<Machine>();

  Node& camera = root.AddChild("Main Camera");
  camera.Add<Camera>().background = kNight;
  machine.cameraFitScreen = camera.Add<CameraFitScreen>();

  AddPicture(root, "Arcade", "prize_backdrop", Vec2(0), TableOrder::kBackdrop);
  AddPicture(root, "Cabinet Base", "prize_cabinet_base", {0, -Constants::SCREEN_VERTICAL_EDGE}, TableOrder::kCabinet);
  machine.launchSpring = PrizeTable::Build(root, machine);
  AddHoles(root, machine);
  AddDoorway(root, machine);
  AddLightStrip(root, machine, "light_left", LightType::Dynamic, "prize_light_on", "prize_light_off");
  AddLightStrip(root, machine, "light_right", LightType::Dynamic, "prize_light_on", "prize_light_off");
  AddLightStrip(root, machine, "light_top", LightType::Blink, "prize_light_on", "prize_light_off");
  AddLightStrip(root, machine, "light_lane", LightType::Sequence, "prize_lane_light");
  AddJackpotEffects(root, machine);
  AddConsole(root, machine);
  AddBalances(root);
  AddDebugTapArea(root, kDebugTapSpot);
}

}  // namespace yumblet

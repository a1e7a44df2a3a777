// Every pose is worked out from the time alone, so that a state can start anywhere and a seed replays it.

#include "game/garden/machines/machine_motion.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "game/garden/machines/upgrades_controller.h"

namespace yumblet {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Where the light and the moving part sit in one look, from the machine's foot, in world units.
struct Look {
  Vec2 heart;
  float glowSize;
  Vec2 partAt;
  float partSize;
};

// By machine, then look: unbuilt, then levels 1 to 5, 6 to 10 and from 11. They follow the pictures.
constexpr std::array<std::array<Look, 4>, 3> kLooks = {{
    // The totem's eyes stay on its lowest block, which every look shares.
    {{{{0, 0.6F}, 0.8F, {0, 0.62F}, 1},
      {{0, 0.64F}, 1.1F, {0, 0.62F}, 1},
      {{0, 0.96F}, 1.4F, {0, 0.62F}, 1},
      {{0, 1.4F}, 1.7F, {0, 0.62F}, 1}}},
    // The rune is drawn from the stone's foot and grows with the stone.
    {{{{0, 0.6F}, 0.8F, {0, 0.22F}, 0.9F},
      {{0, 0.76F}, 1.2F, {0, 0.22F}, 0.9F},
      {{0, 0.96F}, 1.5F, {0, 0.22F}, 1.15F},
      {{0, 1.3F}, 1.7F, {0, 0.22F}, 1.35F}}},
    // The sparks circle the orb a little outside it.
    {{{{0, 0.6F}, 0.8F, {0, 0.92F}, 0.8F},
      {{0, 0.92F}, 1.1F, {0, 0.92F}, 0.8F},
      {{0, 1.16F}, 1.4F, {0, 1.16F}, 0.95F},
      {{0, 1.4F}, 1.7F, {0, 1.4F}, 1.1F}}},
}};

constexpr std::array kTints = {Color::Hex(0xfff9a8), Color::Hex(0x8ff6ff), Color::Hex(0xff9fe0)};
constexpr std::array kParts = {"upgrades_1_eyes", "upgrades_2_rune", "upgrades_3_orbit"};

// Idling.
constexpr float kBreathSeconds = 2.4F;
constexpr float kSwaySeconds = 3.2F;
constexpr float kSwayDegrees = 2.5F;
constexpr float kOrbitDegreesPerSecond = 40;
constexpr float kTwinkleSeconds = 2.8F;
constexpr Vec2 kTwinkleAt{0.34F, 1.08F};
// A change of look: the machine gathers itself, takes on the new look with a flash, and settles.
constexpr float kGatherSeconds = 0.9F;
constexpr float kSettleSeconds = 1.3F;
constexpr float kChangeSeconds = kGatherSeconds + kSettleSeconds;

float Wave(float seconds, float period) { return std::sin(seconds * kTau / period); }

class Poser {
 public:
  explicit Poser(UpgradesController& machine) : machine_(machine), idx_(static_cast<size_t>(machine.idx)) {}

  void Idle(int look, float seconds) const {
    const Look& at = Place(look);
    Node& picture = machine_.picture->GetNode();
    picture.scale = Vec2(1);
    picture.rotation = 0;
    const float breath = Wave(seconds, kBreathSeconds);
    Glow(at, look == 0 ? 0 : 0.3F + 0.2F * breath, 1 + 0.06F * breath);
    Twinkle(look == 0 ? std::max(0.F, Wave(seconds, kTwinkleSeconds)) : 0, seconds);
    if (look == 0) return Part(at, 0);

    switch (idx_) {
      case 0:
        // The totem sways on its foot, and its eyes light up as it breathes.
        picture.rotation = kSwayDegrees * Wave(seconds, kSwaySeconds);
        Part(at, 0.35F + 0.65F * (0.5F + 0.5F * breath));
        break;
      case 1: Part(at, 0.5F + 0.5F * Wave(seconds, kBreathSeconds / 1.2F)); break;
      default: Part(at, 1); machine_.part->GetNode().rotation = -kOrbitDegreesPerSecond * seconds;
    }
  }

  // Into look `look` from the one before it.
  void Change(int look, float seconds) const {
    Node& picture = machine_.picture->GetNode();
    picture.rotation = 0;
    if (seconds < kGatherSeconds) {
      const float gather = Evaluate(Ease::InQuad, seconds / kGatherSeconds);
      const Look& at = Place(look - 1);
      picture.scale = {1 + 0.08F * gather, 1 - 0.1F * gather};
      Glow(at, 0.3F + 0.6F * gather, 1 + 0.5F * gather);
      Twinkle(0, seconds);
      Part(at, look > 1 ? 1 - gather : 0);
      return;
    }
    const float settle = (seconds - kGatherSeconds) / kSettleSeconds;
    const float wobble = std::exp(-5 * settle) * std::cos(settle * 12);
    const Look& at = Place(look);
    picture.scale = {1 - 0.12F * wobble, 1 + 0.18F * wobble};
    Glow(at, 0.3F + 0.6F * (1 - Evaluate(Ease::OutQuad, settle)), 1 + 0.5F * (1 - Evaluate(Ease::OutQuad, settle)));
    Part(at, Evaluate(Ease::OutQuad, settle));
    // The orb's sparks fly round fast and slow down to their idle pace.
    if (idx_ == 2) machine_.part->GetNode().rotation = -720 * Evaluate(Ease::OutExpo, settle);
  }

 private:
  const Look& Place(int look) const {
    machine_.picture->sprite = fmt::format("upgrades_{}_{}", idx_ + 1, look);
    return kLooks.at(idx_).at(static_cast<size_t>(look));
  }

  void Glow(const Look& at, float alpha, float grow) const {
    machine_.glow->color = kTints.at(idx_).WithAlpha(alpha);
    Node& node = machine_.glow->GetNode();
    node.position = at.heart + machine_.picture->GetNode().position;
    node.scale = Vec2(at.glowSize * grow);
  }

  // The moving part is a light: the haze of the distance dims it when it is faint, but at its brightest it shines
  // through, so that its pulse still shows on a machine far behind the play.
  void Part(const Look& at, float alpha) const {
    const float haze = machine_.picture->color.a;
    machine_.part->color = machine_.picture->color.WithAlpha(alpha * (haze + (1 - haze) * alpha));
    Node& node = machine_.part->GetNode();
    node.position = at.partAt;
    node.scale = Vec2(at.partSize);
    node.rotation = 0;
  }

  void Twinkle(float alpha, float seconds) const {
    machine_.twinkle->color = kWhite.WithAlpha(alpha);
    Node& node = machine_.twinkle->GetNode();
    node.position = kTwinkleAt + machine_.picture->GetNode().position;
    node.rotation = 30 * seconds;
  }

  UpgradesController& machine_;
  size_t idx_;
};

}  // namespace

Sprite MachineMotion::PartOf(int machineIdx) { return kParts.at(static_cast<size_t>(machineIdx)); }

void MachineMotion::AddStates(UpgradesController& machine) {
  const int number = machine.idx + 1;
  const Poser poser(machine);
  Animator& animator = *machine.animator;
  animator.AddState(fmt::format("Upgrades {0} idle", number), {[poser](float seconds) { poser.Idle(0, seconds); }});
  for (int look = 1; look <= 3; ++look) {
    const std::string idle = fmt::format("Upgrades {0} {1} idle", number, look - 1);
    animator.AddState(idle, {[poser, look](float seconds) { poser.Idle(look, seconds); }});
    animator.AddState(fmt::format("Upgrades {0} {1}", number, look - 1),
                      {[poser, look](float seconds) { poser.Change(look, seconds); }, kChangeSeconds, idle});
  }
}

}  // namespace yumblet

// What a monster does of its own accord, in each of its states.

#include <cmath>

#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/physics/joints.h"
#include "engine/tween/animator.h"
#include "game/core/core.h"
#include "game/data/monster_data.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

// Slower than this, a flying monster counts as still.
constexpr float kStill = 0.3F;
// In the home, a monster that sinks at or above this height keeps its downward lift instead of
// turning upwards again.
constexpr float kHomeCeiling = 5.5F;

// Gravity on a flyer is scaled so that normalYForceToFly just carries it. The draw therefore
// leaves a net push of 5 to 9, up or down.
float DrawLift(bool isUpwards) {
  return Monster::normalYForceToFly + Random().Range(5.F, 9.F) * (isUpwards ? 1.F : -1.F);
}

// -1 is left, 1 right and 0 straight up.
float DrawHopDirection(bool hasGroundLeft, bool hasGroundRight) {
  constexpr std::array<float, 3> kAny{-1, 1, 0};
  const float any = Random().Pick(kAny);
  // With ground on both sides any of the three will do, and with none it hops on the spot so as
  // not to fall off.
  if (hasGroundLeft == hasGroundRight) return hasGroundLeft ? any : 0;
  if (Random().Range(0, 2) != 0) return 0;
  return hasGroundLeft ? -1 : 1;
}

// Monsters go easy on a beginner.
float StrengthFactor() {
  if (!TutorialManager::isCaughtThirdMonster) return 0.5F;
  return SaveManager::playerData.playerLevel <= 3 ? 0.8F : 1;
}

// A totem of 25 percent turns a strength of 4 into 3. At 100 percent nothing is left, which
// StruggleCor treats as no shove.
float WeakenedByTotem(float strength) {
  const int percent = MachineUtilities::GetMachine1Value(false, GardenSceneController::machinesLevel);
  return strength * (1 - static_cast<float>(percent) / 100);
}

}  // namespace

Routine Monster::IdleCor() {
  state = MonsterState::Idle;
  // PanicCor resets the centre of mass, so it has to be put back whenever the monster calms down.
  rb->centerOfMass = weightOnItsFeet;
  if (!animator->IsInState("idle")) animator->Play("idle");
  // Until the first catch the routine ends here, and the monster stays where it is.
  if (TutorialManager::isCaughtFirstMonster) co_await (isFlying ? FlyAbout() : HopAbout());
}

Routine Monster::HopAbout() {
  while (true) {
    co_await Seconds(Random().Range(1.F, 8.F));
    const float width = Random().Range(0.2F, 1.F);
    // Checked after the wait, since the monster may have been picked up or lost its footing
    // meanwhile. Skipping leads back to the wait, so the loop never spins.
    if (!HasGroundAt(0) || tj_ || cantJump) continue;
    // The ground is probed slightly farther out than the hop is wide: a width of 0.5 looks 0.55 to
    // either side.
    const float direction = DrawHopDirection(HasGroundAt(-1.1F * width), HasGroundAt(1.1F * width));
    rb->SetVelocity({direction * width, 3});
    TweenRotationToZero(0.3F);
    if (direction != 0) SetFacing(direction < 0);
  }
}

// Runs in ticks of 0.1 seconds, and the counts are ticks: a rest of 50 to 100 lasts about 5 to 10
// seconds, a drift of 5 to 40 about 0.5 to 4. Bobbing and righting go on during both. The constant
// force and drag set here outlive the routine; Lifted clears them.
Routine Monster::FlyAbout() {
  rb->constantForce = {0, DrawLift(Random().Range(0, 2) == 0)};
  rb->drag = 2;
  int stagnantCount = 0;
  int moveCount = Random().Range(50, 100);
  int movingCount = 0;
  Vec2 moveDirection(0);
  while (true) {
    co_await Seconds(0.1F);
    if (IsCatchComplete()) co_return;
    Bob(stagnantCount);
    // Folds the angle into -180 to 180, so that the monster rights itself the short way round: 350
    // becomes -10 and gets a torque of +30. Within 3 degrees it is left alone.
    const float tilt = std::remainder(rb->Rotation(), 360.F);
    if (std::abs(tilt) > 3) rb->AddTorque(std::copysign(30.F, -tilt));

    if (movingCount > 0) {
      rb->AddForce(moveDirection * 50.F);
      movingCount = IsLeavingFlyArea() ? 0 : movingCount - 1;
    } else if (--moveCount == 0) {
      // Drawn anew before the area is checked. Otherwise a monster without an area would count on
      // below zero and not get here again.
      moveCount = Random().Range(50, 100);
      if (!flyArea_) continue;
      // The heading towards a random point of the area is fixed here and not corrected on the way,
      // so the drift may miss the point or overshoot it.
      moveDirection = Normalized(flyArea_->Bounds().At({Random().Value(), Random().Value()}) - rb->Position());
      SetFacing(moveDirection.x < 0);
      movingCount = Random().Range(5, 40);
    }
  }
}

// Leans the lift the other way once the monster has picked up speed, or has hung still for too long.
void Monster::Bob(int& stagnantCount) {
  // A reference, so that the assignment at the end changes the force itself.
  float& lift = rb->constantForce.y;
  const bool leansUp = lift > normalYForceToFly;
  const float speed = rb->Velocity().y;
  const bool isStill = std::abs(speed) <= kStill;
  // A still monster waits for its 16th still tick, about 1.6 seconds. A moving one turns only once
  // it moves the way it leans: leaning up at a speed of 0.5 it gets a downward lift, but at -0.5
  // it is still being slowed and keeps the upward one.
  if (isStill ? ++stagnantCount < 16 : (speed > 0) != leansUp) return;
  stagnantCount = 0;
  const bool isSinkingFromCeiling = !isStill && !leansUp && IsInHome() && rb->Position().y >= kHomeCeiling;
  if (!isSinkingFromCeiling) lift = DrawLift(!leansUp);
}

bool Monster::IsLeavingFlyArea() const {
  // Without an area a drift has no bounds to keep to, so it counts as leaving and the drift ends.
  if (!flyArea_) return true;
  const Rect area = flyArea_->Bounds();
  const Vec2 at = rb->Position();
  const Vec2 speed = rb->Velocity();
  // Being outside is not enough: the monster must also be moving farther out along that axis. One
  // that is on its way back in keeps its drift.
  const auto leaves = [&](int axis) {
    return (at[axis] < area.min[axis] && speed[axis] < -kStill) || (at[axis] > area.max[axis] && speed[axis] > kStill);
  };
  return leaves(0) || leaves(1);
}

Routine Monster::PanicCor() {
  state = MonsterState::Panic;
  // Between the grips its weight sits where its body is, so that they close on it and lift it as it is.
  rb->centerOfMass.reset();
  Sound::Play("panic");
  // The bare carrying force, without the extra of DrawLift, so that a flyer hovers instead of
  // bobbing.
  if (isFlying) rb->constantForce = {0, normalYForceToFly};
  animator->Play("panic");
  if (!TutorialManager::isCaughtFirstMonster) co_return;

  co_await NextFrame();
  while (true) {
    co_await Seconds(Random().Range(0.2F, 1.F));
    // Waits as long as calming lasts, then darts at once without drawing a new pause.
    co_await Until([this] { return !clawController_->isCalmingActive; });
    const bool left = Random().Range(0, 2) == 0;
    rb->SetVelocity({left ? -3 : 3, 1});
    SetFacing(left);
  }
}

void Monster::Lifted() {
  // Panic has to end first, or its darts would go on overwriting the velocity that the struggle
  // sets.
  Stop("PanicCor");
  StartRoutine("StruggleCor", StruggleCor());
  if (!isFlying) return;
  // Without lift and drag a flyer hangs with its full scaled weight, and its shoves are not
  // damped.
  rb->constantForce = Vec2(0);
  rb->drag = 0;
}

// Each round announces a struggle, waits a second, reveals strength and direction, and shoves half
// a second later. The factor for beginners is drawn up once, so a change in the player's level
// counts from the next lift.
Routine Monster::StruggleCor() {
  state = MonsterState::Struggle;
  animator->Play("caught");
  if (!TutorialManager::isCaughtFirstMonster) co_return;

  const float factor = StrengthFactor();
  while (true) {
    co_await Seconds(Random().Range(0.5F, 3.5F));
    struggleInfo_->StartRandomStruggle(GetNode());
    Core::Instance().tutorialManager->TriggerTutorial("power_popped_out");
    co_await Seconds(1);

    const float strength = factor * Random().Range(Data()._StrengthMin, Data()._StrengthMax);
    const Direction direction = Random().Range(0, 2) == 1 ? Direction::Left : Direction::Right;
    struggleInfo_->RandomStruggleCompleted(strength, direction);
    co_await Seconds(0.5F);

    // Read only now, so calming that begins while the result is on show still cancels the shove.
    // With a strength of 5 and a totem of 20 percent, 4 is displayed and becomes the sideways
    // speed.
    const float effective = clawController_->isCalmingActive ? 0 : WeakenedByTotem(strength);
    if (!Approximately(effective, strength)) struggleInfo_->DisplayReducedStrugglePower(effective);
    if (effective <= 0) continue;
    rb->SetVelocity({direction == Direction::Left ? -effective : effective, 1});
    Sound::Play("panic");
  }
}

}  // namespace yumblet

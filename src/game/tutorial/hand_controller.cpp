/*
 * Animates the pointing hand without keyframes: each animator state is a function that sets arm,
 * glove and ripple from the elapsed seconds alone. The node itself is moved separately by Follow,
 * which runs in each LateUpdate, so the hand keeps up with a moving target whatever state is
 * playing.
 */
#include "game/tutorial/hand_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/screen.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

// One tap: the finger comes down, rests, and lifts again.
constexpr float kDownSeconds = 0.3F;
constexpr float kRestSeconds = 0.2F;
constexpr float kUpSeconds = 0.45F;
constexpr float kTapSeconds = kDownSeconds + kRestSeconds + kUpSeconds;
// The ripple starts at 0.3 s and ends at 0.85 s, within the tap's 0.95 s. Longer than 0.65 s, it
// would be cut off when the tap repeats.
constexpr float kRippleSeconds = 0.55F;

// In canvas units: where the lifted fingertip hovers, and how much of the screen the glove needs.
constexpr Vec2 kHover{20, -28};
constexpr Vec2 kReach{140, -130};

// Scales of the arm.
constexpr Vec2 kFromBelow{1, 1};
constexpr Vec2 kFromBelowLeft{-1, 1};
constexpr Vec2 kFromAbove{1, -1};

// The clamp lets callers pass times before the start or after the end of a phase.
float Eased(Ease ease, float progress) { return Evaluate(ease, std::clamp(progress, 0.F, 1.F)); }

}  // namespace

void HandController::Awake() {
  const auto tapping = [this](Vec2 side) -> Animator::State {
    return {[this, side](float seconds) { PoseTap(std::fmod(seconds, kTapSeconds), side); }};
  };
  const auto still = [this](float lift, auto rippleAt) -> Animator::State {
    return {[this, lift, rippleAt](float seconds) {
      PoseGlove(lift);
      PoseRipple(rippleAt(seconds / kRippleSeconds));
    }};
  };
  // Progress 1 is a ripple that has fully faded, so none shows. "tap" runs past 1 and ripples
  // once; "hold" wraps at 1.3, which gives a ripple every 0.715 s with a short pause.
  const Animator::State resting = still(0.1F, [](float) { return 1.F; });
  animator_ = GetNode().Add<Animator>();
  animator_->timeBase = TimeBase::Unscaled;
  animator_->AddState("normal", resting)
      .AddState("release", resting)
      .AddState("tap", still(0, [](float progress) { return progress; }))
      .AddState("hold", still(0, [](float progress) { return std::fmod(progress, 1.3F); }))
      .AddState("tap_bottom", tapping(kFromBelow))
      .AddState("tap_bottom_left", tapping(kFromBelowLeft))
      .AddState("tap_upper", tapping(kFromAbove));
}

void HandController::PointAt(Node* target, std::string_view anim) {
  target_ = target;
  // Follow does nothing without an active target, so this is where the hand then stays.
  GetNode().SetWorldPosition(Screen::size / 2.F);
  Follow();
  Play(anim);
}

void HandController::Play(std::string_view anim) { animator_->Play(anim); }

void HandController::Follow() {
  if (!target_ || !target_->IsActiveInHierarchy()) return;
  GetNode().SetWorldPosition(ScreenTransformOf(*target_) * target_->LocalRect().Center());
}

void HandController::PoseTap(float seconds, Vec2 side) {
  arm->scale = SideWithRoom(side);
  const float down = Eased(Ease::InQuad, seconds / kDownSeconds);
  const float up = Eased(Ease::InOutSine, (seconds - kDownSeconds - kRestSeconds) / kUpSeconds);
  // The lift is 1 at the start, 0 from 0.3 s to 0.5 s, and 1 again at 0.95 s, so the loop closes
  // without a jump.
  PoseGlove(1 - down + up);
  PoseRipple((seconds - kDownSeconds) / kRippleSeconds);
}

void HandController::PoseGlove(float lift) {
  glove->sprite = lift > 0 ? "hand_up" : "hand_pressed";
  Node& node = glove->GetNode();
  node.pivot = glove->sprite->pivot;
  node.position = kHover * lift;
  node.scale = Vec2(Lerp(0.9F, 1, lift));
}

void HandController::PoseRipple(float progress) {
  ripple->color.a = progress < 0 ? 0 : 1 - Eased(Ease::InQuad, progress);
  ripple->GetNode().scale = Vec2(Lerp(0.4F, 1.5F, Eased(Ease::OutQuad, progress)));
}

Vec2 HandController::SideWithRoom(Vec2 side) const {
  // On a screen 1080 wide, at scale 1, a fingertip at x 1000 puts the wrist at 1140, so the arm is
  // mirrored and reaches in from 860.
  const Vec2 wrist = GetNode().WorldTransform() * (kReach * side);
  for (const int axis : {0, 1}) {
    if (wrist[axis] < 0 || wrist[axis] > Screen::size[axis]) side[axis] = -side[axis];
  }
  return side;
}

}  // namespace yumblet

/*
 * Covers a scene change with a cloth that an animator drops and lifts. The falling and rising
 * states pass by themselves into a resting one, which Lower and Raise wait for. Each pose sets a
 * lift, from 0 for down to 1 for a full height up, and SetLift moves cloth and text by it
 * together.
 */
#include "game/core/loading_curtain.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

constexpr const char* kFalling = "Scene Loading";
constexpr const char* kDown = "Loading Complete";
constexpr const char* kRising = "Scene Loading Out";
constexpr const char* kUp = "Loading Complete Out";

constexpr float kFallSeconds = 0.9F;
constexpr float kRiseSeconds = 0.6F;
constexpr float kTextFadeSeconds = 1;

}  // namespace

void LoadingCurtain::Awake() {
  // Halfway, at 0.45 s, the eased value is 0.5 and so is the lift.
  const auto fall = [this](float seconds) { SetLift(1 - Evaluate(Ease::InOutSine, seconds / kFallSeconds)); };
  const auto rise = [this](float seconds) { SetLift(Evaluate(Ease::InOutSine, seconds / kRiseSeconds)); };
  animator_ = GetNode().Add<Animator>();
  animator_->timeBase = TimeBase::Unscaled;
  animator_->AddState(kUp, {.pose = [this](float) { SetLift(1); }})
      .AddState(kFalling, {.pose = fall, .length = kFallSeconds, .next = kDown})
      .AddState(kDown, {.pose = [this](float) { SetLift(0); }})
      .AddState(kRising, {.pose = rise, .length = kRiseSeconds, .next = kUp});
}

Routine LoadingCurtain::Lower(bool withText) {
  Show(true, 0);
  if (withText) Animate(loadingText).Fade(1, kTextFadeSeconds).Unscaled();
  // A curtain that is already down does not fall again, and Lower then ends at once.
  if (!animator_->IsInState(kDown)) animator_->Play(kFalling);
  co_await Until([this] { return animator_->IsInState(kDown); });
}

Routine LoadingCurtain::Raise() {
  animator_->Play(kRising);
  Animate(loadingText).Kill();
  Animate(loadingText).Fade(0, kTextFadeSeconds).Unscaled();
  co_await Until([this] { return animator_->IsInState(kUp); });
  // The rise takes 0.6 s and the text's fade 1 s, so this cuts the fade short.
  Show(false, 0);
}

void LoadingCurtain::StayDown() {
  Show(true, 1);
  animator_->Play(kDown);
}

void LoadingCurtain::SetPercent(float percent) {
  // The percentage never steps back: after 50, a report of 40 is ignored. Reports during a fade
  // are dropped without being remembered, so the same value can still show later.
  if (percent <= lastLoadingPercent_ || Animate(loadingText).IsTweening()) return;
  lastLoadingPercent_ = percent;
  loadingText->text = fmt::format("LOADING...\n{:.0f}%", percent);
}

void LoadingCurtain::Show(bool isShown, float textAlpha) {
  GetNode().SetActive(isShown);
  Animate(loadingText).Kill();
  loadingText->GetNode().SetActive(isShown);
  loadingText->text = "LOADING...";
  loadingText->color = kWhite.WithAlpha(textAlpha);
}

void LoadingCurtain::SetLift(float lift) {
  Node& cloth = GetNode();
  // With a height of 1080, a lift of 0.25 puts the cloth 270 up.
  cloth.position.y = std::clamp(lift, 0.F, 1.F) * cloth.Size().y;
  loadingText->GetNode().position.y = cloth.position.y;
}

}  // namespace yumblet

/*
 * Moves content by finger, by wheel or by its own speed, and holds it to limits computed afresh
 * from the current sizes. A drag writes the position directly and leaves a velocity when it ends;
 * the wheel only sets a velocity, which `LateUpdate` spends in `Glide`. With neither a drag nor a
 * glide under way, the content is put back within its limits. Changes of position are reported in
 * one place, after the frame's movement.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/game_time.h"

namespace yumblet {
namespace {

// Lengths are in canvas units and rates of decay per second.
constexpr struct {
  float friction = 3.5F;
  float frictionBeyondEnd = 30;
  float springBack = 14;
  // How much of a pull beyond an end the content follows at first.
  float give = 0.55F;
  float restingSpeed = 12;
  // A touch on content that glides faster only stops it.
  float catchingSpeed = 300;
  float wheelNotch = 130;
  float shortestThumb = 0.08F;
} kFeel;

Vec2 Clamped(Vec2 position, const Rect& limits) { return glm::clamp(position, limits.min, limits.max); }

}  // namespace

Vec2 ScrollView::Range() const { return glm::max(content->Size() - content->Parent()->Size(), 0.F); }

// Content that is smaller than the viewport rests at its top left. Along an axis that does not scroll it may lie
// anywhere.
Rect ScrollView::Limits() const {
  const Rect view = content->Parent()->LocalRect();
  const Rect own = content->TransformIn(view).Bounds(content->RectIn(view));
  // The position at which the top left corners of content and viewport meet. Scrolling on moves
  // the content left and up from it: content 300 high in a viewport 100 high may rest up to 200
  // above.
  const Vec2 atStart = content->position + Vec2(view.min.x - own.min.x, view.max.y - own.max.y);
  const Vec2 range = Range();
  Rect limits{atStart - Vec2(range.x, 0), atStart + Vec2(0, range.y)};
  if (!horizontal && range.x == 0) limits.min.x = limits.max.x = content->position.x;
  if (!vertical && range.y == 0) limits.min.y = limits.max.y = content->position.y;
  return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  // The maximum is the start for x but the end for y, hence 0 at the left and 1 at the top.
  const Vec2 toEnd = Limits().max - content->position;
  return {range.x > 0 ? toEnd.x / range.x : 0, range.y > 0 ? toEnd.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  RebuildLayout(GetNode());
  StopMovement();
  content->position = Limits().At(1.F - glm::clamp(position, 0.F, 1.F));
}

void ScrollView::StopMovement() {
  isDragged_ = false;
  isGliding_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::Start() {
  if (content) reportedPosition_ = content->position;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (isGliding_) {
    Glide(Time::Delta(TimeBase::Unscaled));
  } else if (!isDragged_) {
    content->position += (Clamped(content->position, Limits()) - content->position) * Vec2(horizontal, vertical);
  }
  if (thumb) ShowThumb();
  // The reported position stays as it was, so slow drift adds up until it is worth reporting.
  if (glm::distance(content->position, reportedPosition_) < 0.01F) return;
  reportedPosition_ = content->position;
  onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
  const Rect limits = Limits();
  const Vec2 moved = content->position + velocity_ * seconds;
  const Vec2 inside = Clamped(moved, limits);
  // The exponential makes the spring independent of the frame rate; a sixtieth of a second keeps
  // exp(-14 / 60), about 79%, of the overshoot.
  const Vec2 beyond = (moved - inside) * std::exp(-kFeel.springBack * seconds);
  for (const int axis : {0, 1}) {
    velocity_[axis] *= std::exp(-(beyond[axis] == 0 ? kFeel.friction : kFeel.frictionBeyondEnd) * seconds);
  }
  // `StopMovement` clears `isGliding_`, which the next line reads to drop the last of the
  // overshoot.
  if (glm::length(velocity_) < kFeel.restingSpeed && glm::length(beyond) < 0.5F) StopMovement();
  content->position = isGliding_ ? inside + beyond : inside;
}

Vec2 ScrollView::ToContent(Vec2 pixels) const {
  return ScreenTransformOf(*content->Parent()).Inverse().Direction(pixels) * Vec2(horizontal, vertical);
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  if (!content) return false;
  if (travel == Vec2(0)) return glm::length(velocity_) > kFeel.catchingSpeed;
  return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(const Finger& finger) {
  if (!isDragged_) {
    StopMovement();
    isDragged_ = true;
    pulledTo_ = content->position;
  }
  pulledTo_ += ToContent(finger.screenDelta);
  const Vec2 inside = Clamped(pulledTo_, Limits());
  // The shift grows ever more slowly and stays below the viewport's size: a pull of 200 beyond the
  // end of a viewport of 400 becomes 110 here, then 110 * 400 / 510, about 86.
  const Vec2 pull = (pulledTo_ - inside) * kFeel.give;
  const Vec2 reach = glm::max(content->Parent()->Size(), 1.F);
  content->position = inside + pull * reach / (glm::abs(pull) + reach);
}

void ScrollView::OnDragEnd(const Finger& finger) {
  // A drag that `StopMovement` cut short must not start a glide.
  if (!std::exchange(isDragged_, false) || !content) return;
  isGliding_ = true;
  velocity_ = ToContent(finger.velocity);
}

bool ScrollView::OnWheel(float notches) {
  if (!content || isDragged_ || (!vertical && !horizontal)) return false;
  // A glide covers its first speed divided by the friction; the wheel asks for no more than there is.
  const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kFeel.wheelNotch;
  // What is left of the present glide counts too, so quick notches add up. From rest, one notch of
  // 130 units asks for a speed of 455 a second.
  const Vec2 goal = Clamped(content->position + velocity_ / kFeel.friction + step, Limits());
  velocity_ = (goal - content->position) * kFeel.friction;
  isGliding_ = true;
  return true;
}

void ScrollView::ShowThumb() {
  const int axis = horizontal && !vertical ? 0 : 1;
  const float range = Range()[axis];
  thumb->SetActive(range > 0);
  if (range <= 0) return;
  // The share of the content that is in view: a viewport of 100 over content of 400 gives 1 - 300
  // / 400, a quarter.
  const float length = std::max(1 - range / content->Size()[axis], kFeel.shortestThumb);
  thumb->anchorMin[axis] = std::clamp(NormalizedPosition()[axis], 0.F, 1.F) * (1 - length);
  thumb->anchorMax[axis] = thumb->anchorMin[axis] + length;
}

}  // namespace yumblet

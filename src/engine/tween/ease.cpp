/*
 * Maps the elapsed fraction of a tween to its eased progress, with one formula for each curve.
 * Evaluate settles both ends before it picks a curve, so the formulas only see fractions between 0
 * and 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace yumblet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draws back by a tenth before it sets off.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158F;
  // Goes below 0 on the way: at t = 0.5 it gives about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75F;
  // A parabola whose lowest point, 1 - height, lies at x = top. Neighbouring arcs meet at 1: at x
  // = 2 the second gives 0.25 + 0.75.
  const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5F, 1 / 4.F);
  if (x < 2.5F) return arc(2.25F, 1 / 16.F);
  return arc(2.625F, 1 / 64.F);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // OutExpo needs this, since its formula only reaches about 0.999 at t = 1.
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return InBack(t);
    // An Out curve is its In curve turned round, so this one overshoots 1 before it settles.
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace yumblet

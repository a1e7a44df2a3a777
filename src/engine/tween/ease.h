#pragma once

namespace yumblet {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
};

// How far along a tween is when the fraction `t` of its time has passed. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace yumblet

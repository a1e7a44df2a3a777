/*
 * Turns a finger's place across the node into a value from 0 to 1, and shows the value on the fill
 * and handle each frame.
 */
#include "engine/canvas/slider.h"

#include <algorithm>

namespace yumblet {

void Slider::SetValue(float newValue) {
  newValue = std::clamp(newValue, 0.F, 1.F);
  if (newValue != std::exchange(value, newValue)) onValueChanged(newValue);
}

void Slider::OnDrag(const Finger& finger) {
  const Rect rect = GetNode().LocalRect();
  if (rect.Size().x > 0) SetValue((LocalPosition(finger).x - rect.min.x) / rect.Size().x);
}

void Slider::ShowValue() {
  // Clamped again because `value` can be assigned directly.
  const float shown = std::clamp(value, 0.F, 1.F);
  if (fill) fill->fillAmount = shown;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = shown;
}

}  // namespace yumblet

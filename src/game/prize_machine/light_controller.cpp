/*
 * Plays light patterns on a strip in an endless routine that SetIntensity replaces whenever the
 * intensity changes. ShowFor picks the pattern and step length from the strip's type and the
 * intensity, and Play asks IsLit at each step which lights to raise.
 */
#include "game/prize_machine/light_controller.h"

#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

constexpr float kFadeOutSeconds = 0.01F;
constexpr float kRacingPeriod = 0.15F;

}  // namespace

void LightController::Awake() {
  for (const auto light : lights) light->color.a = 0;
}

void LightController::SetIntensity(int intensity) {
  // The stored value starts at 0, so a first call with 0 leaves the strip dark. Later, a return to
  // 0 sets the blinking and sequence strips to their resting pace.
  if (intensity == std::exchange(lastIntensity_, intensity)) return;
  Stop("Show");
  for (const auto light : lights) Animate(light).Fade(0, kFadeOutSeconds).Named("Show");
  if (const Show show = ShowFor(intensity); show.pattern != Pattern::Dark) StartRoutine("Show", Play(show));
}

LightController::Show LightController::ShowFor(int intensity) const {
  using enum Pattern;
  static const std::map<int, Show> kDynamicShows{
      {2, {Blink, 1.5F}},    {3, {Blink, 1.2F}},    {4, {Blink, 1}},
      {5, {Blink, 0.8F}},    {6, {Sequence, 0.4F}}, {7, {Sequence, 0.3F}},
      {8, {Sequence, 0.2F}}, {9, {Sequence, 0.1F}}, {10, {Flip, kRacingPeriod}},
  };
  const bool isRacing = intensity > 9;
  if (type_ == LightType::Blink) return {Blink, isRacing ? kRacingPeriod : 1};
  if (type_ == LightType::Sequence) return {Sequence, isRacing ? kRacingPeriod : 0.5F};
  // Intensities without a row, such as 0 and 1, leave a dynamic strip dark.
  return kDynamicShows.contains(intensity) ? kDynamicShows.at(intensity) : Show();
}

// A light swells for the whole of its step, and goes out at once.
Routine LightController::Play(Show show) {
  for (size_t step = 0;; ++step) {
    for (size_t light = 0; light < lights.size(); ++light) {
      if (IsLit(show.pattern, light, step)) {
        Animate(lights[light]).Fade(1, show.period).Named("Show");
      } else if (lights[light]->color.a > 0) {
        Animate(lights[light]).Fade(0, kFadeOutSeconds).Named("Show");
      }
    }
    co_await Seconds(show.period);
  }
}

// With 5 lights in a sequence, step 7 lights number 2, since 7 % 5 is 2. Blink begins with a dark
// step, and Flip swaps the even lights with the odd ones.
bool LightController::IsLit(Pattern pattern, size_t light, size_t step) const {
  switch (pattern) {
    case Pattern::Blink: return step % 2 == 1;
    case Pattern::Sequence: return light == step % lights.size();
    case Pattern::Flip: return light % 2 == step % 2;
    case Pattern::Dark: return false;
  }
  return false;
}

}  // namespace yumblet

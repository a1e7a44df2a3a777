#pragma once

#include <cmath>

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace yumblet {

inline float Lerp(float from, float to, float fraction) { return from * (1 - fraction) + to * fraction; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float fraction) { return glm::mix(from, to, fraction); }

// Starts the tweens of one target; Component::Animate makes it. The target is also the tweens' identifier: Kill and
// IsTweening mean all of its tweens, whoever started them.
template <class T>
class Tweener {
 public:
  Tweener(Component& owner, T& target) : owner_(owner), target_(target) {}

  void Kill() const { Jobs::StopIf(OfTarget()); }
  bool IsTweening() const { return Jobs::Any(OfTarget()); }

  // Any value, through the two calls that read and write it.
  template <class V, class Get, class Set>
  Tween& To(Get get, Set set, V end, float duration) const {
    return Start(duration, [=]() -> Tween::Apply {
      return [=, start = V(get())](float progress) { set(Lerp(start, end, progress)); };
    });
  }

  // A field of the target: `Animate(camera).Field(camera.unitsSize, 20.F, 0.5F)`.
  template <class V>
  Tween& Field(V& field, V end, float duration) const {
    return To([&field] { return field; }, [&field](V value) { field = value; }, end, duration);
  }

  Tween& Value(float start, float end, float duration, std::function<void(float)> set) const {
    return To([start] { return start; }, std::move(set), end, duration);
  }

  // A delayed call that the target's Kill cancels.
  Tween& Call(Delay delay, Action action) const {
    return Value(0, 1, delay.seconds, [](float) {}).Unscaled(delay.base == TimeBase::Unscaled).OnComplete(action);
  }

  // Nodes. Move takes a world position, and LocalMove a local, or anchored, one.
  Tween& Move(Vec2 end, float duration) const {
    Node& node = target_;
    return To([&node] { return node.WorldPosition(); }, [&node](Vec2 at) { node.SetWorldPosition(at); }, end, duration);
  }
  Tween& MoveX(float end, float duration) const { return MoveAlong(0, end, duration); }
  Tween& MoveY(float end, float duration) const { return MoveAlong(1, end, duration); }
  Tween& LocalMove(Vec2 end, float duration) const { return Field(target_.position, end, duration); }
  Tween& LocalMoveX(float end, float duration) const { return Field(target_.position.x, end, duration); }
  Tween& LocalMoveY(float end, float duration) const { return Field(target_.position.y, end, duration); }
  Tween& Rotate(float degrees, float duration) const { return Field(target_.rotation, degrees, duration); }
  Tween& Scale(Vec2 end, float duration) const { return Field(target_.scale, end, duration); }
  Tween& Scale(float end, float duration) const { return Scale(Vec2(end), duration); }

  // Swings the scale out by `punch` and lets it ring down to where it was.
  Tween& PunchScale(float punch, float duration, int swings = 3) const {
    const auto begin = [&node = target_, punch, swings]() -> Tween::Apply {
      return [&node, punch, swings, rest = node.scale](float t) {
        node.scale = rest + punch * (1 - t) * std::sin(Radians(180 * static_cast<float>(swings) * t));
      };
    };
    return Start(duration, begin).SetEase(Ease::Linear);
  }

  // Graphics and groups.
  Tween& Fade(float alpha, float duration) const {
    if constexpr (requires { target_.alpha; }) {
      return Field(target_.alpha, alpha, duration);
    } else {
      return Field(target_.color.a, alpha, duration);
    }
  }
  Tween& Tint(Color end, float duration) const { return Field(target_.color, end, duration); }
  Tween& Fill(float amount, float duration) const { return Field(target_.fillAmount, amount, duration); }

 private:
  Tween& Start(float duration, Tween::Begin begin) const {
    return static_cast<Tween&>(Jobs::Add(std::make_unique<Tween>(owner_, target_, duration, std::move(begin))));
  }

  Tween& MoveAlong(int axis, float end, float duration) const {
    Node& node = target_;
    const auto set = [&node, axis](float value) {
      Vec2 at = node.WorldPosition();
      at[axis] = value;
      node.SetWorldPosition(at);
    };
    return To([&node, axis] { return node.WorldPosition()[axis]; }, set, end, duration);
  }

  auto OfTarget() const {
    return [id = target_.Id()](const Job& job) {
      const auto* const tween = dynamic_cast<const Tween*>(&job);
      return tween && tween->Target() == id;
    };
  }

  Component& owner_;
  T& target_;
};

}  // namespace yumblet

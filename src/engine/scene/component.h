#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/main_thread.h"
#include "engine/routine/job.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace yumblet {

template <class T>
class Tweener;

// Marks the kinds of component that the engine looks for on every node in every frame, where a cast is too slow.
enum class Role : uint8_t {
  None,
  Graphic,
  Canvas,
  CanvasGroup,
  Mask,
  SortingGroup,
  Layout,
  LayoutElement,
  Widget,
  Selectable
};

// A piece of behaviour on a node. Whatever it starts (a routine, tween, delayed call, subscription or callback) belongs
// to it and ends when it is destroyed, so a lambda handed to any of the calls below may capture `this`. Being inactive
// only suspends the per-frame hooks.
class Component : public Object {
 public:
  Component() = default;

  Role GetRole() const { return role_; }
  // Not in a constructor: the node is known from Awake on.
  Node& GetNode() const { return *node_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled_; }
  // Created, enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return isRunning_; }
  // Destroys this component alone, at the end of the frame.
  void Destroy();

  // Runs the routine at once up to its first wait. A name lets Stop and IsPending find it.
  JobHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  JobHandle StartRoutine(std::string name, Routine routine);

  // Delayed calls: `Invoke(Seconds(2), ...)`, `Invoke("EndZoom", RealSeconds(1), ...)`.
  JobHandle Invoke(Delay delay, Action action) { return Invoke({}, delay, std::move(action)); }
  JobHandle Invoke(std::string name, Delay delay, Action action);
  JobHandle InvokeRepeating(std::string name, Delay first, float interval, Action action);
  JobHandle InvokeNextFrame(Action action);

  // These two mean this component's routines, delayed calls and tweens of that name.
  void Stop(std::string_view name);
  bool IsPending(std::string_view name) const;
  void StopAllRoutines();

  // Tweens, from engine/tween/tweener.h: `Animate(node).Scale(1, 0.2F).SetEase(Ease::OutBack)`.
  template <class T>
  Tweener<T> Animate(T& target) {
    return {*this, target};
  }
  template <class T>
  Tweener<T> Animate(Ref<T> target) {
    return {*this, *target};
  }

  // Makes the template of that key in the next frame. An unknown key logs an error and calls nobody.
  void InstantiateAsync(std::string key, Node* parent, std::function<void(Node&)> onLoaded = {});

  template <class... Args, class Listener>
  void Listen(Event<Args...>& event, Listener listener) {
    Keep(event.Subscribe(std::move(listener)));
  }

  // As Listen, but deaf while the component is not running.
  template <class... Args, class Listener>
  void ListenWhileRunning(Event<Args...>& event, Listener listener) {
    Listen(event, [this, listener = std::move(listener)](Args... args) {
      if (isRunning_) listener(args...);
    });
  }

  void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

  // Wraps a callback that others will keep, so that it does nothing once this component is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) {
    return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }

  // As WhileAlive, for a callback that comes on another thread: its arguments are copied to the main one.
  template <class Callback>
  auto OnMainThread(Callback callback) {
    return [guarded = WhileAlive(std::move(callback))](const auto&... args) {
      MainThread::Enqueue([guarded, args...] { guarded(args...); });
    };
  }

  // Calls back with the task, on the main thread, when it has ended in any way.
  template <class TaskType, class Callback>
  void WhenDone(const TaskType& task, Callback callback) {
    task.WhenDone([task, deliver = OnMainThread(std::move(callback))] { deliver(task); });
  }

 protected:
  explicit Component(Role role) : role_(role) {}

  // Inside the creation, also on an inactive node.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Before the first frame in which the component runs, and after its creator has had the time to set its fields.
  virtual void Start() {}
  // Before each physics step.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After every Update, routine and tween of the frame.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // All that dies in the same frame can still be reached here.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;

  void RefreshRunning();

  Node* node_ = nullptr;
  std::vector<Subscription> subscriptions_;
  Role role_ = Role::None;
  bool isEnabled_ = true;
  bool isAwake_ = false;
  bool isRunning_ = false;
  bool hasStarted_ = false;
  bool hasEnded_ = false;
};

// The node's first enabled component of T's role, or null.
template <class T>
T* InRole(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->GetRole() == T::kRole && component->IsEnabled()) return static_cast<T*>(component.get());
  }
  return nullptr;
}

}  // namespace yumblet

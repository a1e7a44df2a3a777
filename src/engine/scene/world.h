#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace yumblet {

// Owns every node and calls the components' hooks. The engine drives it; the game goes through Node and Scenes.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  const std::vector<Node*>& Roots() const { return roots_; }
  // In the order of their creation.
  const std::vector<Component*>& Components() const { return components_; }

  // Runs `build`, and afterwards the creation hooks of the components that it added. Calls may nest.
  void Assemble(const Action& build);

  void StartNewcomers();
  void FixedUpdate() { CallRunning(&Component::FixedUpdate); }
  void Update() { CallRunning(&Component::Update); }
  void LateUpdate() { CallRunning(&Component::LateUpdate); }
  // Frees what was destroyed since the last call.
  void Bury();
  // Destroys and frees all roots but those kept across scenes.
  void ClearScene();

 private:
  friend class Component;
  friend class Node;

  void Register(Component& component);
  void WakeAssembled();
  void CallRunning(void (Component::*hook)());
  void End(Component& component);
  void EndTree(Node& node);
  void Free(const std::vector<Ref<Component>>& components, const std::vector<Ref<Node>>& nodes);

  std::vector<Node*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> assembled_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
  int assemblyDepth_ = 0;
};

}  // namespace yumblet

/*
 * Drives components and nodes from creation to release through one current world. Assemble gathers
 * new components until the outermost build ends, then wakes them; Start follows just before the
 * next round of per-frame hooks. Destruction is queued for Bury, which runs the last hooks until
 * nothing more is doomed, then frees jobs, components and nodes in that order.
 */
#include "engine/scene/world.h"

#include <stdexcept>

namespace yumblet {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
  if (current) throw std::logic_error("Only one engine can run at a time");
  current = this;
}

World::~World() {
  // Repeats because a last hook may create new roots; kept ones go as well.
  while (!roots_.empty()) {
    for (Node* root : roots_) root->Destroy();
    Bury();
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("The engine is not running");
  return *current;
}

void World::Register(Component& component) {
  components_.push_back(&component);
  assembled_.push_back(&component);
}

void World::Assemble(const Action& build) {
  ++assemblyDepth_;
  // Guarded, so that a build that throws still lets the depth return to zero.
  Guarded(build);
  // Nested builds only add to the batch: with depth 2 the inner one leaves 1, and the outer one
  // wakes everything.
  if (--assemblyDepth_ == 0) WakeAssembled();
}

void World::WakeAssembled() {
  // The batch is detached first, since an Awake that adds components starts and wakes an assembly
  // of its own.
  const std::vector<Component*> batch = std::exchange(assembled_, {});
  for (Component* component : batch) {
    Guarded([component] { component->Awake(); });
    component->isAwake_ = true;
  }
  // A separate pass, so that every Awake of the batch has run before its first OnEnable.
  for (Component* component : batch) component->RefreshRunning();
}

void World::StartNewcomers() {
  while (!unstarted_.empty()) {
    for (const Ref<Component> component : std::exchange(unstarted_, {})) {
      // One that is not running now is dropped from the queue; RefreshRunning queues it again when
      // it next runs.
      if (component && component->isRunning_ && !std::exchange(component->hasStarted_, true)) {
        Guarded([component] { component->Start(); });
      }
    }
  }
}

// The hooks may add components, so this walks by index.
void World::CallRunning(void (Component::*hook)()) {
  StartNewcomers();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // A component added by a hook in this round has not started yet, so it waits for the next
    // round.
    if (component.isRunning_ && component.hasStarted_) Guarded([&] { (component.*hook)(); });
  }
}

void World::End(Component& component) {
  // The flag makes the last hooks run once and forces running to false, so OnDisable comes before
  // OnDestroy.
  if (std::exchange(component.hasEnded_, true)) return;
  component.RefreshRunning();
  Guarded([&] { component.OnDestroy(); });
  component.subscriptions_.clear();
}

void World::EndTree(Node& node) {
  // Marked before the hooks, so a Destroy from one of them does not queue the node again.
  node.isDestroyed_ = true;
  for (size_t i = 0; i < node.components_.size(); ++i) End(*node.components_[i]);
  for (size_t i = 0; i < node.children_.size(); ++i) EndTree(*node.children_[i]);
}

// The last hooks may destroy more. All hooks run before anything is freed.
void World::Bury() {
  std::vector<Ref<Component>> components;
  std::vector<Ref<Node>> nodes;
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const Ref<Component> component : std::exchange(doomedComponents_, {})) {
      if (component) End(*components.emplace_back(component));
    }
    for (const Ref<Node> node : std::exchange(doomedNodes_, {})) {
      if (node) EndTree(*nodes.emplace_back(node));
    }
  }
  if (!components.empty() || !nodes.empty()) Free(components, nodes);
}

void World::Free(const std::vector<Ref<Component>>& components, const std::vector<Ref<Node>>& nodes) {
  // A last hook may have added something below a dying node.
  for (const Ref<Node> node : nodes) EndTree(*node);

  // A routine's locals may still use their owner as they go, so the jobs go first.
  const auto hasEnded = [](ObjectId id) {
    const auto* const component = dynamic_cast<const Component*>(Object::Resolve(id));
    return component && component->hasEnded_;
  };
  Jobs::StopIf([&](const Job& job) { return hasEnded(job.Owner()); });
  Jobs::Sweep();

  // Reads every component, so it must run before any of them is freed.
  std::erase_if(components_, [](const Component* component) { return component->hasEnded_; });
  for (const Ref<Component> component : components) {
    // The same component may be listed twice, or have gone with an earlier one.
    if (!component) continue;
    std::erase_if(component->node_->components_, [&](const auto& own) { return own.get() == component.Get(); });
  }
  for (const Ref<Node> node : nodes) {
    // A doomed child may already have been deleted with its doomed parent; its Ref is then null.
    if (!node) continue;
    // Unlinked first, because the destructor leaves the parent's list or the roots alone.
    std::erase(node->Siblings(), node.Get());
    delete node.Get();
  }
}

void World::ClearScene() {
  for (Node* root : roots_) {
    if (!root->isKept_) root->Destroy();
  }
  // Carried out at once, so the old scene is gone before the caller builds the next.
  Bury();
}

}  // namespace yumblet

/*
 * Keeps the scene tree and works out placement in it. A node is linked either in its parent's
 * children or in the world's roots, and Siblings picks the list from parent_. Activity flows
 * downward through RefreshActive, which makes components recheck whether they run. Destroy only
 * queues the node, and world transforms are computed afresh up the parent chain on each call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace yumblet {

Node& Node::Create(std::string name, Node* parent, const Builder& build) {
  Node& node = *new Node(std::move(name));
  node.parent_ = parent;
  // The list that is joined here owns the node from now on; parent_ must be set first, because
  // Siblings reads it.
  node.Siblings().push_back(&node);
  // A fresh node counts as active, so one made under an inactive parent is corrected before it has
  // any components.
  node.RefreshActive();
  if (build) World::Current().Assemble([&] { build(node); });
  return node;
}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
  // Frees the subtree but does not unlink this node from its own parent; whoever deletes it does
  // that first.
  for (const Node* child : children_) delete child;
}

Node& Node::AddChild(std::string childName, Vec2 at) {
  Node& child = Create(std::move(childName), this);
  child.position = at;
  return child;
}

void Node::Destroy() {
  if (!std::exchange(isDestroyed_, true)) World::Current().doomedNodes_.emplace_back(this);
}

void Node::SetActive(bool active) {
  isActive_ = active;
  RefreshActive();
}

// The hooks may change the tree, so this walks by index.
void Node::RefreshActive() {
  const bool active = isActive_ && (!parent_ || parent_->isActiveInHierarchy_);
  // An unchanged result ends the walk, so a child that is switched off itself shields its whole
  // subtree.
  if (active == std::exchange(isActiveInHierarchy_, active)) return;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
  // Walks a copy, since a hook may add, move or reorder children meanwhile.
  for (Node* child : std::vector(children_)) child->RefreshActive();
}

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*>& Node::Siblings() const { return parent_ ? parent_->children_ : World::Current().roots_; }

void Node::SetParent(Node* parent) {
  if (parent && parent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
  // Must come before parent_ changes, or the node would be erased from the wrong list.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  RefreshActive();
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without this node: moving A to 2 in A, B, C leaves B, C and then gives B, C,
  // A. Larger values clamp to the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Node& Node::Child(std::string_view path) {
  Node* node = this;
  for (const std::string& step : Split(path, '/')) {
    // Among siblings of the same name the first is taken, and the search does not go back to try
    // another.
    const auto child = std::ranges::find(node->children_, step, &Node::name);
    if (child == node->children_.end()) throw std::out_of_range("\"" + node->name + "\" has no child \"" + step + '"');
    node = *child;
  }
  return *node;
}

Node* Node::FindIf(const std::function<bool(Node&)>& test) {
  if (test(*this)) return this;
  for (Node* child : children_) {
    if (Node* const found = child->FindIf(test)) return found;
  }
  return nullptr;
}

Node* Node::Find(std::string_view wanted) {
  return FindIf([wanted](Node& node) { return node.name == wanted; });
}

Transform Node::TransformIn(const Rect& parentRect) const {
  // The pivot also picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give
  // 0.4 of the parent's rectangle, to which position is added.
  return Transform::From(parentRect.At(glm::mix(anchorMin, anchorMax, pivot)) + position, rotation, scale);
}

Transform Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * TransformIn(parent_->LocalRect()) : TransformIn({});
}

float Node::WorldRotation() const { return rotation + (parent_ ? parent_->WorldRotation() : 0); }

void Node::SetWorldPosition(Vec2 target) {
  if (!parent_) {
    position = target;
    return;
  }
  // Only the missing distance is turned into the parent's space, so the anchors need not be solved
  // for.
  position += parent_->WorldTransform().Inverse().Direction(target - WorldPosition());
}

void Node::SetWorldRotation(float degrees) { rotation = degrees - (parent_ ? parent_->WorldRotation() : 0); }

Component& Node::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components_.emplace_back(std::move(component));
  // Set before the assembly, which may run Awake before it returns.
  adopted.node_ = this;
  World::Current().Assemble([&] { World::Current().Register(adopted); });
  return adopted;
}

bool Node::Deliver(const std::function<bool(Component&)>& message) {
  bool wasReceived = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    // Stays true when the hook throws, so a failed receiver still counts as having received the
    // message.
    bool isReceiver = true;
    Guarded([&] { isReceiver = message(*components_[i]); });
    wasReceived |= isReceiver;
  }
  return wasReceived;
}

}  // namespace yumblet

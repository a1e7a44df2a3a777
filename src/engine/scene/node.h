#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace yumblet {

class Component;

// An object of a scene: a named place in a tree, which carries components. The same kind of node serves the world and
// the interface. Under a screen canvas its "world" is the screen, in pixels.
class Node final : public Object {
 public:
  // Fills a fresh node with its components and children.
  using Builder = std::function<void(Node&)>;

  // Makes a node; without a parent it is a root of the active scene. The creation hooks of all that `build` adds run
  // when it has finished, so that every component finds its fields set and its neighbours in place.
  static Node& Create(std::string name, Node* parent = nullptr, const Builder& build = {});
  ~Node() override;

  Node& AddChild(std::string childName, Vec2 at = Vec2(0));
  // Destroys the node, its components and its children at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return isDestroyed_; }
  // Lets a root outlive its scene.
  void KeepAcrossScenes() { isKept_ = true; }

  void SetActive(bool active);
  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }

  // The tree. Later siblings are drawn over earlier ones.
  Node* Parent() const { return parent_; }
  Node& Root();
  const std::vector<Node*>& Children() const { return children_; }
  bool IsWithin(const Node& ancestor) const;
  // Becomes the last child, or a root, and keeps its local placement.
  void SetParent(Node* parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The node at a path of names below this one, such as "BG/Spinner". Throws when there is none.
  Node& Child(std::string_view path);
  // The first node that passes the test, from this one down, inactive ones included; or null.
  Node* FindIf(const std::function<bool(Node&)>& test);
  Node* Find(std::string_view wanted);

  // Placement.
  Vec2 Size() const { return SizeIn(anchorMin == anchorMax || !parent_ ? Vec2(0) : parent_->Size()); }
  Rect LocalRect() const { return RectOf(Size()); }
  Transform WorldTransform() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  float WorldRotation() const;
  void SetWorldPosition(Vec2 target);
  void SetWorldRotation(float degrees);
  // For walks down the tree, which already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const { return RectOf(SizeIn(parentRect.Size())); }
  Transform TransformIn(const Rect& parentRect) const;

  // Components. T may also be an interface that components implement.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* const present = Get<T>();
    return present ? *present : Add<T>();
  }

  template <class T>
  T* GetInParent() const {
    T* const own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }

  // These two look at this node and all below it, inactive ones included.
  template <class T>
  T* GetInChildren() {
    const Node* const carrier = FindIf([](Node& node) { return node.Get<T>() != nullptr; });
    return carrier ? carrier->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> found;
    FindIf([&found](Node& node) {
      for (const auto& component : node.components_) {
        if (T* const match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
      return false;
    });
    return found;
  }

  // A message: calls the hook on each of this node's components that has the interface, and tells whether any had.
  template <class Interface, class... Params, class... Args>
  bool Send(void (Interface::*hook)(Params...), const Args&... args) {
    return Deliver([&](auto& component) {
      auto* const receiver = dynamic_cast<Interface*>(&component);
      if (receiver) (receiver->*hook)(args...);
      return receiver != nullptr;
    });
  }

  std::string name;
  std::string tag;
  // The physics layer of this node's colliders, from 0 to 15.
  int layer = 0;

  // The pivot's offset from the anchors, in the parent's space.
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};

  // The rectangle of an interface node. Anchors are fractions of the parent's rectangle; where they lie apart the node
  // stretches between them, and `size` adds to that. The pivot is a fraction of the node's own rectangle.
  Vec2 size{0};
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};

 private:
  friend class World;

  explicit Node(std::string nodeName);

  Component& Adopt(std::unique_ptr<Component> component);
  bool Deliver(const std::function<bool(Component&)>& message);
  std::vector<Node*>& Siblings() const;
  void RefreshActive();
  Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + size; }
  Rect RectOf(Vec2 fullSize) const { return {-fullSize * pivot, fullSize * (1.F - pivot)}; }

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool isActive_ = true;
  bool isActiveInHierarchy_ = true;
  bool isDestroyed_ = false;
  bool isKept_ = false;
};

}  // namespace yumblet

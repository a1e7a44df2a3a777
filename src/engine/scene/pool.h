#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace yumblet {

// Hands out ready-made copies of an object as children of its node. A copy is free while it is inactive.
class Pool : public Component {
 public:
  Pool(std::string copyName, Node::Builder build, int initialSize)
      : copyName_(std::move(copyName)), build_(std::move(build)), initialSize_(initialSize) {}

  // Activates a free copy at that world position, making one when all are in use. Deactivate it to give it back.
  Node& Take(Vec2 at);

 private:
  void Awake() override;
  Node& Grow();

  std::string copyName_;
  Node::Builder build_;
  int initialSize_;
  std::vector<Ref<Node>> copies_;
};

}  // namespace yumblet

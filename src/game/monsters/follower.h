#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Keeps its node beside another without taking on that one's turn or size, and goes when that one has gone.
class Follower : public Component {
 public:
  Follower(Ref<Node> leader, Vec2 offset) : leader_(leader), offset_(offset) {}

 private:
  void LateUpdate() override {
    if (!leader_) return GetNode().Destroy();
    GetNode().SetWorldPosition(leader_->WorldPosition() + offset_);
  }

  Ref<Node> leader_;
  Vec2 offset_;
};

}  // namespace yumblet

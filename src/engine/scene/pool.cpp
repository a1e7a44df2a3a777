/*
 * Grows a list of inactive children and reuses the first one that is still alive and inactive.
 */
#include "engine/scene/pool.h"

#include <algorithm>

namespace yumblet {

void Pool::Awake() {
  for (int i = 0; i < initialSize_; ++i) Grow();
}

Node& Pool::Grow() {
  return *copies_.emplace_back(Node::Create(copyName_, &GetNode(), [this](Node& copy) {
    build_(copy);
    // Switched off while still being assembled, so Awake runs but OnEnable waits for Take.
    copy.SetActive(false);
  }));
}

Node& Pool::Take(Vec2 at) {
  const auto free = std::ranges::find_if(copies_, [](Ref<Node> copy) { return copy && !copy->IsActive(); });
  Node& copy = free != copies_.end() ? **free : Grow();
  copy.SetWorldPosition(at);
  // Comes after the move, so OnEnable already sees the new position.
  copy.SetActive(true);
  return copy;
}

}  // namespace yumblet

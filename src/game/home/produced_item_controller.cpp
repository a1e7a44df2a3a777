/*
 * Ends a dropped item's life by touch or by timer, whichever comes first. Both lead to Collect,
 * which settles the gain at the item's position before destroying the node.
 */
#include "game/home/produced_item_controller.h"

#include "engine/input/touch.h"

namespace yumblet {
namespace {

// Each item waits a little longer than the one before it.
constexpr float kPickUpSeconds = 3;
constexpr float kPickUpStagger = 0.2F;
constexpr float kReach = 0.5F;

}  // namespace

void ProducedItemController::Awake() {
  ++totalItems;
  // totalItems already includes this item, so a lone one waits 3.2 seconds.
  Invoke("Collect", Seconds(kPickUpSeconds + kPickUpStagger * static_cast<float>(totalItems)), [this] { Collect(); });
  ListenWhileRunning(Touch::OnFingerSet, [this](const Finger& finger) {
    const Vec2 distance = glm::abs(finger.WorldPosition() - GetNode().WorldPosition());
    if (distance.x < kReach && distance.y < kReach) Collect();
  });
}

void ProducedItemController::Collect() {
  gain.Settle(GetNode().WorldPosition());
  GetNode().Destroy();
}

}  // namespace yumblet

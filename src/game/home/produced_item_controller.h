#pragma once

#include "engine/scene/component.h"
#include "game/economy/pending_change.h"

namespace yumblet {

// An item that a fed monster has dropped. A touch picks it up, and after a few seconds it picks itself up. Should it go
// in any other way, its gain is credited all the same.
class ProducedItemController : public Component {
 public:
  // The items that are lying about.
  static inline int totalItems = 0;

  // Credits the item and removes it.
  void Collect();

  PendingChange gain;

 private:
  void Awake() override;
  void OnDestroy() override { --totalItems; }
};

}  // namespace yumblet

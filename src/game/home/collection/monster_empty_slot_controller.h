#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class WMonsters;

// One of the five home slots of the collection window. It makes its node a Selectable.
class MonsterEmptySlotController : public Component {
 public:
  MonsterEmptySlotController(Ref<WMonsters> window, size_t slotIdx) : wMonsters_(window), slotIdx_(slotIdx) {}

  // The slot pulses while it is waiting to be chosen.
  void PlayChoosingAnim();
  void StopChoosingAnim();

 private:
  void Awake() override;

  Ref<WMonsters> wMonsters_;
  size_t slotIdx_;
};

}  // namespace yumblet

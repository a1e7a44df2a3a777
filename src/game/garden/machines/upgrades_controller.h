#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace yumblet {

class SpriteRenderer;

// A machine as it stands in the garden. It tells its name and level while a finger holds it.
class UpgradesController : public Component {
 public:
  explicit UpgradesController(int machineIdx) : idx(machineIdx) {}

  // A machine changes its look at levels 1, 6 and 11.
  static Sprite LookOf(int machineIdx, int level);

  // Takes on that level's look, with a flourish.
  void GrowTo(int level);
  void ShowInfo(int lvl) const;

  const int idx;
  // Its pivot is at the machine's foot.
  Ref<SpriteRenderer> picture;

 private:
  void Start() override;

  void Hum();
};

UpgradesController& BuildMachine(Node& parent, int machineIdx);

}  // namespace yumblet

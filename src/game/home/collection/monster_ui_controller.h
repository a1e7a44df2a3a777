#pragma once

#include "engine/scene/component.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

class MonsterDisplay;
class WMonsters;

// One card of the collection. It makes its node a Selectable, and tells the window when it is picked and let go.
class MonsterUIController : public Component {
 public:
  explicit MonsterUIController(Ref<WMonsters> window) : wMonsters_(window) {}

  // The name by which the pointing hand finds that monster's card.
  static std::string NameFor(MonsterID id);

  void SetID(MonsterID monster, int position);
  // Moves the card into the middle of that node, or into its layout if it has one.
  void MoveInto(Node& parent) const;

  MonsterID id = MonsterID::Mon0;
  // Its place in the window's order.
  int orderIdx = 0;
  Ref<MonsterDisplay> monsterDisplay;
  Ref<Node> highlight;

 private:
  void Awake() override;

  Ref<WMonsters> wMonsters_;
};

}  // namespace yumblet

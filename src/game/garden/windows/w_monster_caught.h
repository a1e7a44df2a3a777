#pragma once

#include "game/monsters/monster_id.h"
#include "game/ui/window.h"

namespace yumblet {

class MonsterDisplay;
class ParticleSystem;
class Text;

struct WMonsterCaughtData {
  MonsterID id = MonsterID::Mon0;
  // The catch paid gold instead of counting for the monster.
  bool alreadyMaxExp = false;
  // A neighbour caught it, and the player has claimed it from the garden log.
  bool isClaimMonster = false;
};

// Presents a monster that has just been won. After an attempt, closing it reloads the garden.
class WMonsterCaught : public Window {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  void OnWindowClosed() override;

  Ref<MonsterDisplay> monsterDisplay;
  Ref<Text> descText;
  Ref<Text> monsterNameText;
  Ref<Text> rarityText;
  Ref<ParticleSystem> cardPS;
  Ref<ParticleSystem> confettiPS;

 private:
  WMonsterCaughtData data_;
};

void BuildMonsterCaughtWindow(Node& root, WMonsterCaught& window);

}  // namespace yumblet

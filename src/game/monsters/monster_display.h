#pragma once

#include "engine/scene/component.h"
#include "game/monsters/monster_id.h"
#include "platform/kit/piece.h"

namespace yumblet {

class Image;
class Text;

// A monster's portrait with the player's progress on it. It redraws itself when that monster is upgraded. Layouts make
// it with MonsterPortrait.
class MonsterDisplay : public Component {
 public:
  // `animate` is for a catch that has just been counted: the bar fills by that catch or, with `alreadyMaxExp`, the gold
  // that was paid in its place is shown.
  void SetID(MonsterID monster, bool animate = false, bool alreadyMaxExp = false);

  MonsterID id = MonsterID::Mon0;
  Ref<Image> img;
  Ref<Image> levelTextBG;
  Ref<Text> levelText;
  Ref<Text> levelUpInfoText;
  // The experience bar, and its fill, whose `fillAmount` is the progress.
  Ref<Node> expBar;
  Ref<Image> levelUpBarImg;
  Ref<Image> upgradeIconImg;
  Ref<Text> maxLevelRefundText;
  Ref<Image> newBannerImg;
  // The picture shines once the bar has filled.
  bool addUIShiny = false;

 private:
  void Awake() override;

  void ShowLevel(std::string text, Color color, const char* background) const;
  void ShowMaxed() const;
  void ShowProgress(bool animateLastCatch);
};

namespace kit {

inline constexpr Vec2 kMonsterPortraitSize{190, 256};

// The card, named "Portrait", which takes the room of its size times the scale: `MonsterPortrait(1.35F).Bind(display)`.
Piece MonsterPortrait(float scale = 1);

}  // namespace kit
}  // namespace yumblet

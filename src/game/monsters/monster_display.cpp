/*
 * Draws a monster's card from the player's saved progress. SetID sets the picture and the marks,
 * then chooses one of three looks: not caught, top level or in progress. For a catch to be
 * animated, ShowProgress first draws the state before it, fills the bar, and calls SetID again for
 * the final state. MonsterPortrait builds the nodes and binds the parts, which SetID uses without
 * checking, so the card must be built first.
 */
#include "game/monsters/monster_display.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/data/monster_level_data.h"
#include "game/monsters/monster_rules.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/ui/ui_utilities.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

constexpr int kPictureSize = 200;
constexpr Color kLevelColor = Color::Hex(0x42b9fa);
// The bar's right end stays put; at the top level it also takes the room of the upgrade mark.
constexpr float kBarWidth = 128;
// With its right end at 157 / 2 = 78.5, a bar 128 wide begins at -49.5 and one 157 wide at -78.5,
// past the mark's middle at -64.
constexpr float kMaxedBarWidth = 157;
constexpr Vec2 kMarkPosition{-64, -92};
constexpr float kMarkBob = 5;
constexpr float kSecondsPerBar = 3;
constexpr const char* kFillTween = "monster_exp";

}  // namespace

void MonsterDisplay::Awake() {
  Listen(MonsterRules::OnLeveledUp, [this](MonsterID upgraded) {
    // The event names one monster, and a display of another has nothing to redraw.
    if (upgraded == id) SetID(id);
  });
}

void MonsterDisplay::SetID(MonsterID monster, bool animate, bool alreadyMaxExp) {
  id = monster;
  const bool isCaught = MonsterRules::IsCaught(id);
  const bool isMaxed = isCaught && MonsterRules::IsMaxLevel(id);
  Utilities::SetSpriteFitted(*img, fmt::format("mon_{}", static_cast<int>(id)), kPictureSize);
  img->isGrey = !isCaught;

  // A fill begun for the monster shown before would otherwise go on moving the bar under the new
  // one.
  Stop(kFillTween);
  Node& mark = upgradeIconImg->GetNode();
  Animate(mark).Kill();
  // The bob may have been ended at any height up to kMarkBob above this, and a new one must start
  // from the mark's own place.
  mark.position = kMarkPosition;
  mark.SetActive(isCaught && !isMaxed);
  expBar->SetActive(isCaught);
  expBar->size.x = isMaxed ? kMaxedBarWidth : kBarWidth;

  if (!isCaught) {
    ShowLevel("Not Caught", kWhite, "level_bg");
  } else if (isMaxed) {
    ShowMaxed();
  } else {
    // With alreadyMaxExp gold was paid in place of experience, so there is no last step to play
    // and the bar shows the saved count as it is.
    ShowProgress(animate && !alreadyMaxExp);
  }

  if (isCaught && animate && alreadyMaxExp) {
    maxLevelRefundText->text = fmt::format("+{} Gold", MonsterRules::GetMaxLvlRefundGold(MonsterRules::GetRarity(id)));
    maxLevelRefundText->GetNode().SetActive(true);
  }
  newBannerImg->GetNode().SetActive(std::ranges::count(LocalSaveManager::localData.newMonsterNotifs, id) > 0);
}

void MonsterDisplay::ShowLevel(std::string text, Color color, const char* background) const {
  levelText->text = std::move(text);
  levelText->color = color;
  levelTextBG->sprite = background;
}

void MonsterDisplay::ShowMaxed() const {
  ShowLevel(fmt::format("Level {}", MonsterRules::GetLevel(id)), kWhite, "level_bg_max");
  levelUpInfoText->text = "MAXED";
  levelUpBarImg->sprite = "level_bar_max";
  levelUpBarImg->fillAmount = 1;
}

void MonsterDisplay::ShowProgress(bool animateLastCatch) {
  const MonsterPlayerData& progress = SaveManager::playerData.monsters.at(static_cast<size_t>(id));
  // The row of the current level holds what the next one costs. A requirement of zero would make
  // the step below infinite. A monster at the top level goes to ShowMaxed instead.
  const int needed = MonsterLevelData::Instance().Rows.at(static_cast<size_t>(progress.lvl))._LevelUpRequirement;
  const int shown = progress.exp - (animateLastCatch ? 1 : 0);
  const float step = 1 / static_cast<float>(needed);
  // Surplus experience is capped for the bar alone: 12 of 10 gives a full bar, while the text
  // reads 12/10.
  const auto fillAt = [step](int exp) { return std::min(static_cast<float>(exp) * step, 1.F); };
  const bool isReady = shown >= needed;

  ShowLevel(fmt::format("Level {}", progress.lvl), kLevelColor, "level_bg");
  levelUpInfoText->text = fmt::format("{}/{}", shown, needed);
  levelUpBarImg->sprite = isReady ? "level_bar_green" : "level_bar";
  levelUpBarImg->fillAmount = fillAt(shown);
  upgradeIconImg->sprite = isReady ? "upgrade_icon_green" : "upgrade_icon";
  if (isReady) {
    Animate(upgradeIconImg->GetNode())
        .LocalMoveY(kMarkPosition.y + kMarkBob, 0.5F)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
  }

  if (!animateLastCatch) return;
  // If 4 of 10 are reached with the new catch, shown is 3: the bar starts at 0.3 and, after half a
  // second, fills to 0.4 in 3 * 0.1 = 0.3 seconds.
  Animate(levelUpBarImg)
      .Fill(fillAt(shown + 1), kSecondsPerBar * step)
      .SetEase(Ease::OutSine)
      .SetDelay(0.5F)
      .Named(kFillTween)
      .OnComplete([this] {
        // Called without animate, this draws the new catch as counted and cannot start the fill
        // again. It also brings the text, the bar's sprite and the mark up to date, which the
        // tween leaves alone.
        SetID(id);
        if (addUIShiny) img->isShiny = true;
      });
}

namespace kit {

// The outer piece takes the scaled size, so that layouts leave the right room, while the card
// inside keeps its full size and is scaled as a whole. Positions within it are therefore unscaled.
// A scale of 0.86 takes about 163 by 220 of the 190 by 256.
Piece MonsterPortrait(float scale) {
  const Vec2 size = kMonsterPortraitSize;
  return Piece("Portrait").Size(size.x * scale, size.y * scale).Do([size, scale](Node& node) {
    auto& display = node.Add<MonsterDisplay>();
    Picture("card")
        .Named("Card")
        .Size(size.x, size.y)
        .Scale(Vec2(scale))
        .With({
            Picture("circle").Named("Shadow").Size(116, 22).Tint(kPlum.WithAlpha(0.12F)).At(0, -20),
            Picture("mon_0").Named("Picture").At(0, 34).Bind(display.img),
            Picture("level_bg")
                .Named("Level")
                .Size(150, 36)
                .At(0, -52)
                .Bind(display.levelTextBG)
                .With({
                    Caption().FontSize(25).Shrink().Stretch(Padding::Sides(10, 2)).Bind(display.levelText),
                }),
            Bar(kBarWidth, "level_bar")
                .Pivot(kRight)
                .At(kMaxedBarWidth / 2, kMarkPosition.y)
                .Bind(display.expBar)
                .Bind(display.levelUpBarImg, "Fill")
                .Bind(display.levelUpInfoText),
            Icon("upgrade_icon", 44).Named("Upgrade Mark").Bind(display.upgradeIconImg),
            Caption().Named("Refund").FontSize(32).Tint(kYellow).At(0, -12).Hidden().Bind(display.maxLevelRefundText),
            Picture("new_bg")
                .Named("New")
                .Anchor(kTopLeft, 44, -20)
                .Rotate(12)
                .Hidden()
                .Bind(display.newBannerImg)
                .With({Caption("NEW").FontSize(26).Stretch({4, 2, 4, 4})}),
        })
        .AddTo(node);
  });
}

}  // namespace kit
}  // namespace yumblet

/*
 * Shows one produced item as unlocked, locked or completely locked, and explains it in a tooltip
 * while it is selected. SetItem stores the item and its state along with updating the visuals,
 * because ShowTooltip reads them later when the selection comes.
 */
#include "game/home/collection/monster_info_ui_controller.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

// The parts of a cell's appearance that differ between locked and unlocked.
struct Look {
  Color frame;
  Color icon;
  int iconSize;
  float fontSize;
};

constexpr Look kUnlockedLook{Color::Hex(0xff9d9d), kWhite, 55, 24};
constexpr Look kLockedLook{kWhite, Color::Hex(0xbababa), 40, 20};
constexpr float kTooltipWidth = 250;
constexpr float kTooltipOffset = 70;

}  // namespace

void MonsterInfoUIController::Awake() {
  auto& selectable = GetNode().GetOrAdd<Selectable>();
  Listen(selectable.OnSelect, [this](const Finger&) { ShowTooltip(); });
  Listen(selectable.OnDeselect, Utilities::HideTooltip);
}

// Can be called again for another monster: it sets each property in both directions, so nothing
// remains of the previous state. Complete locking is an addition to isLocked and should come with
// it, since the lock's visibility depends on isLocked alone.
void MonsterInfoUIController::SetItem(CurrencyData itemData, int idx, bool isLocked, bool completelyLocked) {
  // The parameter is moved from here, so the rest of the method has to read itemData_.
  itemData_ = std::move(itemData);
  idx_ = idx;
  isLocked_ = isLocked;

  const Look& look = isLocked ? kLockedLook : kUnlockedLook;
  itemSlotImg->color = look.frame;
  Utilities::SetSpriteFitted(*img, itemData_.GetTextureName(), look.iconSize);
  img->color = look.icon;
  // Icon and amount are filled in regardless and merely hidden, so a later call can bring them
  // back.
  img->GetNode().SetActive(!completelyLocked);
  amountText->text = fmt::format("x{}", itemData_.amount);
  amountText->fontSize = look.fontSize;
  amountText->GetNode().SetActive(!completelyLocked);
  locked->SetActive(isLocked);
  // With nothing else to show, the lock takes the middle.
  locked->position = completelyLocked ? Vec2(0, 3) : Vec2(29, 28);
  // A plain lock sits at normal size off the centre, which leaves the icon visible.
  locked->scale = Vec2(completelyLocked ? 1.5F : 1);
}

// A locked item gives away neither name nor description. With an idx of 3 the text is "Upgrade
// monster to level 3 to unlock!".
void MonsterInfoUIController::ShowTooltip() const {
  Sound::Play("pop");
  Core::Instance().tooltipManager->ShowTooltip(
      isLocked_ ? "Locked!" : itemData_.GetDisplayName(),
      isLocked_ ? fmt::format("Upgrade monster to level {0} to unlock!", idx_) : itemData_.GetDescription(),
      GetNode().WorldPosition(), false, TooltipArrow::AUTO, kTooltipWidth, kTooltipOffset);
}

}  // namespace yumblet

#pragma once

#include "game/economy/currency_types.h"
#include "platform/kit/piece.h"

// The balance panels, ready to be placed: `ItemsPanel(ItemsSubType::Gold).Anchor(kTopRight, -20, -16)`. They keep
// themselves up to date, explain themselves when tapped and receive the icons of a gain.
namespace yumblet::kit {

inline constexpr Vec2 kItemsPanelSize{190, 64};
inline constexpr Vec2 kExperiencePanelSize{220, 64};

// Named after its item, as in "Gold Panel" or "CatchToken Panel". It may be given another width.
Piece ItemsPanel(ItemsSubType subType);
// For a panel that is part of a window, and so is never covered by the windows' backdrop.
Piece ItemsPanelInWindow(ItemsSubType subType);
// Named "Experience Panel".
Piece ExperiencePanel();
// For a temporary panel, which must be readable over whatever it slides across.
Piece OnPlate(const Piece& panel);

}  // namespace yumblet::kit

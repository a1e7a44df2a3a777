#pragma once

#include <string>

#include "platform/kit/kit.h"

namespace yumblet::platform {

// What a sheet must say plainly, on a card as wide as its dialog.
inline kit::Piece Notice(Sprite icon, std::string text) {
  using namespace kit;
  return Row({Icon(std::move(icon), 72), Paragraph(std::move(text)).FontSize(25).AlignText(kLeft).Width(404)})
      .Named("Notice")
      .On("card_gold")
      .Gap(16)
      .Pad({24, 20, 24, 28});
}

}  // namespace yumblet::platform

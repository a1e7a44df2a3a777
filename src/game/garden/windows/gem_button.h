#pragma once

#include <string>

#include "engine/text/text.h"
#include "platform/kit/keep_clear.h"
#include "platform/kit/kit.h"

namespace yumblet::kit {

// A button that shows a gem beside its price.
inline Piece GemButton(std::string name, Ref<Text>& price) {
  return PictureButton(std::move(name), SpriteOf(Skin::Blue))
      .Size(250, 88)
      .With({Row({Icon("diamond", 50), Caption().FontSize(40).Bind(price)}).Gap(8).At(0, 5).Add<KeepClear>()});
}

}  // namespace yumblet::kit

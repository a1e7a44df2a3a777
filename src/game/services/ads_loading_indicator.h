#pragma once

#include "engine/scene/component.h"
#include "platform/kit/piece.h"

namespace yumblet {

// The spinner on a video's button. If no video is ready when it is made, it shows and dims its parent's picture.
class AdsLoadingIndicator : public Component {
 private:
  void Awake() override;
  void Update() override;
};

namespace kit {

// Goes on a button: `TextButton(...).With({AdSpinner()})`.
Piece AdSpinner();

}  // namespace kit
}  // namespace yumblet

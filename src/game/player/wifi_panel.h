#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Image;

// The no-connection panel: its node's image is the background, and the child "Icon" blinks.
class WifiPanel : public Component {
 public:
  // A dark background takes every touch; over a clear one the game can be played on.
  void Show(bool darkBG);
  void Hide();

 private:
  Image& Icon() const;
};

}  // namespace yumblet

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace yumblet {

class Image;
class Text;

// A short text that sweeps into the view during an attempt and fades away by itself.
class GardenBanner : public Component {
 public:
  void Show(std::string message, bool showStar = false);
  void Hide();

  Ref<Image> background;
  Ref<Text> text;
  Ref<Node> star;

 private:
  void KillTweens();
};

// Adds a hidden banner that keeps its place in the camera's view. The sizes are in canvas units.
GardenBanner& BuildBanner(Node& camera, std::string name, float width, float fontSize);

}  // namespace yumblet

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace yumblet {

class Image;
class Text;

// A short text that sweeps into the view during an attempt and fades away by itself. It stands below the middle of
// the view, or above it when the claw and its catch are there, and keeps its size on the screen when the camera
// closes in.
class GardenBanner : public Component {
 public:
  void Show(std::string message, bool showStar = false);
  void Hide();

  Ref<Image> background;
  Ref<Text> text;
  Ref<Node> star;
  // What it must never cover, in the world, or nothing.
  std::function<std::optional<Rect>()> keepClearOf;
  // How far the camera has closed in: its view's height over the normal one.
  std::function<float()> closeUp;

 private:
  void LateUpdate() override;
  void KillTweens();
  // Where it would stand at that height in the view, in the world.
  Rect PlaceAt(float heightInView, float scale) const;

  bool hasStar_ = false;
  bool isHigh_ = false;
};

// Adds a hidden banner that keeps its place in the camera's view. The sizes are in canvas units.
GardenBanner& BuildBanner(Node& camera, std::string name, float width, float fontSize);

}  // namespace yumblet

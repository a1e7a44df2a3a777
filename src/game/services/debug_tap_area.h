#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Text;
struct Finger;

// The hidden gesture of every build: the tenth tap on the area shows how the interface is laid out, and uploads the
// log.
class DebugTapArea : public Component {
 public:
  Ref<Text> debugText;
  int tapCount = 0;

 private:
  void Awake() override;
  void OnFingerTapped(const Finger& finger);
};

// Places the area in a scene, as a box in world units. It is a trigger, so keep it clear of the play.
DebugTapArea& AddDebugTapArea(Node& parent, Vec2 at, Vec2 size = Vec2(1));

}  // namespace yumblet

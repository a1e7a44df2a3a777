#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/kit/piece.h"

namespace yumblet {
class Image;
class Text;
}  // namespace yumblet

namespace yumblet::platform {

// The game's own advertisement: a claw swoops in and carries a monster off, and the logo bursts out. It fills its node
// with the scene, and like a film shows whichever moment it is told to.
class Clip : public Component {
 public:
  static constexpr float kSeconds = 5;

  void ShowAt(float time);

 private:
  void Awake() override;

  kit::Piece Meadow();
  kit::Piece Claw();
  kit::Piece Finale();

  void ShowClaw(float time);
  void ShowMonsters(float time);
  void ShowWords(float time);
  void ShowConfetti(float time);

  Ref<Node> clouds_;
  Ref<Node> claw_;
  Ref<Node> propeller_;
  std::vector<Ref<Node>> upperGrips_;
  std::vector<Ref<Node>> lowerGrips_;
  Ref<Image> prey_;
  std::vector<Ref<Image>> onlookers_;
  Ref<Text> caption_;
  Ref<Node> logo_;
  std::vector<Ref<Node>> confetti_;
};

}  // namespace yumblet::platform

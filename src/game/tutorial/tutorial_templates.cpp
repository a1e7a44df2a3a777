/*
 * Describes the tutorial's interface as trees of pieces and registers each under a key, from which
 * Templates can build it on demand. Node names and keys are a contract: TutorialManager looks up
 * "Monologue Text" and "Info Text" in the bubble and instantiates by these keys, so a rename must
 * be made on both sides.
 */
#include "game/tutorial/tutorial_templates.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/tutorial/gameplay_flow_controller.h"
#include "game/tutorial/garden_tutorial_controller.h"
#include "game/tutorial/hand_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

// Swells to 1.07 and back without end, 0.6 seconds each way, so one full breath takes 1.2 seconds.
class Breathe : public Component {
  void Awake() override {
    Animate(GetNode()).Scale(1.07F, 0.6F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo).Unscaled();
  }
};

// Gives the node the sprite's own pivot, so that placing and turning it work from that point.
Piece OnItsPivot(const Sprite& sprite) { return Picture(sprite).Pivot(sprite->pivot); }

// The padding leaves the tail a straight edge to sit on, even beside a single line.
Piece Bubble() {
  return Column({
                    OnItsPivot("speech_bubble_tail").Named("Tail").Anchor(kBottomLeft, 4, 67),
                    Paragraph().Named("Monologue Text").FontSize(30).Tint(kPlum),
                    Title("Tap to continue").Named("Info Text").FontSize(24).Tint(kPurple).Add<Breathe>(),
                })
      .On("speech_bubble")
      .Width(470)
      .Pad({30, 38, 30, 46})
      .Gap(10);
}

Piece Hand() {
  return Group("Tutorial Hand").Do([](Node& root) {
    auto& hand = root.Add<HandController>();
    Picture("hand_ripple").Named("Ripple").Tint(kWhite.WithAlpha(0)).Bind(hand.ripple).AddTo(root);
    // The glove's tilt of 28 degrees sits on a child, so the arm can be moved or turned without
    // overwriting it.
    Group("Arm", {OnItsPivot("hand_up").Named("Glove").Rotate(28).Bind(hand.glove)}).Bind(hand.arm).AddTo(root);
  });
}

Piece MoveDemo() {
  const Piece half = Picture("rounded").Named("Half").Tint(kWhite.WithAlpha(0.38F)).Stretch({6, 130, 14, 360});
  const Pieces hint{
      Icon("icon_arrow_right", 170).Named("Arrow").At(0, 0),
      Hand().Named("Demo Hand").Scale(Vec2(1.25F)).At(-30, -140),
  };
  // Moving the lower left anchor to the middle of the bottom edge leaves the stretched piece the
  // right half of its parent.
  return Group("Move Demo", {half.With(hint).Do([](Node& node) { node.anchorMin = kBottom; })})
      .Stretch()
      .Add<CanvasGroup>()
      .Add<GardenTutorialController>();
}

Piece HowToPlay() {
  return Wash(kNight.WithAlpha(0.75F))
      .Stretch()
      .Solid()
      .With({Picture("gameplay_flow").Named("Card")})
      .Add<GameplayFlowController>();
}

void Register(std::string key, Piece (*describe)()) {
  // The description is run anew for each node that is filled, so instances share no pieces or
  // bindings.
  Templates::Register(std::move(key), [describe](Node& root) { describe().Fill(root); });
}

}  // namespace

void RegisterTutorial() {
  Register("Tutorial Bubble Text", Bubble);
  Register("Tutorial Hand", Hand);
  Register("move_claw_tutorial", MoveDemo);
  Register("gameplay_flow", HowToPlay);
}

}  // namespace yumblet

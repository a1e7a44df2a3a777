/*
 * Builds the finish line as a trigger with a checked strip, two posts and a humming beam. The
 * builder binds the posts and beam to the controller, whose Start then fits them to the screen;
 * the trigger and checks keep their fixed length.
 */
#include "game/garden/ravine/finish_line_controller.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/tween/animator.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"

namespace yumblet {
namespace {

constexpr float kPostX = 3.425F;
constexpr float kHalfLength = 5.2F;

void AddChecks(Node& line) {
  const Sprite checks = "finish_checks";
  const float step = checks->size.x / kUnitsPerWorldUnit;
  for (float x = -kHalfLength; x <= kHalfLength; x += step) {
    AddPicture(line, checks, {x, 0}, Depth::kFinishLine).color.a = 0.45F;
  }
}

}  // namespace

void FinishLineController::Start() {
  // The posts never stand closer than 3.425 from the middle. An aspect of 0.75 gives 0.75 * 16 / 9
  // = 1.33 and moves them out to about 4.57.
  const float half = kPostX * std::max(1.F, Screen::Aspect() * 16 / 9);
  leftLaserBody->position.x = -half;
  rightLaserBody->position.x = half;
  // Stretches the beam's picture from post to post. Only x is set, as the "hum" state drives y.
  beam->scale.x = 2 * half * kUnitsPerWorldUnit / beam->Get<SpriteRenderer>()->sprite->size.x;
}

Node& BuildFinishLine(Node& parent) {
  const Rect area = Rect::Around({0, Ravine::kFinishLineHeight}, {2 * kHalfLength, 0.1F});
  Node& line = AddTrigger(parent, std::string(kFinishLineName), area, Layers::kFinishLine);
  AddChecks(line);
  auto& controller = line.Add<FinishLineController>();
  Node& beam = AddPicture(line, "finish_beam", Vec2(0), Depth::kFinishLine).GetNode();
  controller.beam = beam;
  controller.leftLaserBody = AddPicture(line, "finish_post", Vec2(0), Depth::kFinishLine).GetNode();
  controller.rightLaserBody = AddPicture(line, "finish_post", Vec2(0), Depth::kFinishLine).GetNode();
  controller.rightLaserBody->scale.x = -1;
  line.Add<Animator>().AddState("hum", {[&beam](float t) { beam.scale.y = 0.9F + 0.15F * Wave(t, 5); }});
  return line;
}

}  // namespace yumblet

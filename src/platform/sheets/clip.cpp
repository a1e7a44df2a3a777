/*
 * Builds a small scene once, in Awake, and then poses it for any moment that ShowAt is given.
 * Beats turn the time into progress from 0 to 1, and the poses are computed from that progress and
 * the time alone. Nothing is carried over from the frame before, so moments may be shown in any
 * order, repeated or skipped.
 */
#include "platform/sheets/clip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/random.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "platform/kit/kit.h"

namespace yumblet::platform {
namespace {

using namespace kit;

// A stretch of the clip, in seconds.
struct Beat {
  // From 0 before the beat to 1 after it.
  float At(float time, Ease ease = Ease::InOutSine) const {
    // kDrop at 1.55 s gives (1.55 - 1.2) / 0.7 = 0.5 before easing. The end must differ from the
    // start, or this divides by zero.
    return Evaluate(ease, std::clamp((time - start) / (end - start), 0.F, 1.F));
  }

  float start;
  float end;
};

// Beats may overlap: the claw begins to open at 0.9 s, while it is still flying in until 1.1 s.
// The grab starts just as the drop ends.
constexpr Beat kFlyIn{0, 1.1F};
constexpr Beat kOpen{0.9F, 1.3F};
constexpr Beat kDrop{1.2F, 1.9F};
constexpr Beat kGrab{1.9F, 2.15F};
constexpr Beat kLift{2.3F, 3.2F};
constexpr Beat kLogo{3.1F, 3.6F};

struct Line {
  float start;
  const char* text;
};

// Sorted by start, because ShowWords takes the last line that has begun.
constexpr std::array kLines{Line{0.1F, "Steer!"}, Line{1.2F, "Grab!"}, Line{2.3F, "Gotcha!"},
                            Line{3.4F, "Collect them all!"}};

constexpr float kActorScale = 1.4F;
// The heights of a standing monster's middle, and of the claw's above the one that it holds.
constexpr float kStandingY = -250;
constexpr float kReach = 160;
constexpr int kConfettiCount = 48;

// Stands on the pivot that it was drawn with.
Piece Prop(Sprite sprite, float x, float y) { return Picture(sprite).Pivot(sprite->pivot).At(x, y); }

// Hangs from one of the points that were drawn with its parent.
Piece Limb(Sprite sprite, Sprite parent, const char* point) {
  // The sprite gives its points in world units, while the canvas places pieces in its own.
  const Vec2 joint = parent.Point(point) * kUnitsPerWorldUnit;
  return Picture(sprite).Pivot(sprite->pivot).Anchor(parent->pivot, joint.x, joint.y);
}

// Swings between -1 and 1, perSecond full cycles a second, starting from 0.
float Swing(float time, float perSecond) { return std::sin(Radians(360 * perSecond * time)); }

}  // namespace

void Clip::Awake() {
  // One piece serves for all three monsters. Their pictures and heights are set in ShowMonsters,
  // and the order in which onlookers_ is filled decides who becomes "mon_1" and who "mon_2".
  const Piece actor = Group("Monster").Size(160, 160).Add<Image>().Scale(Vec2(kActorScale));
  const Pieces scene{
      Meadow(),
      actor.At(-255, 0).Append(onlookers_),
      actor.At(255, 0).Append(onlookers_),
      Finale(),
      actor.Bind(prey_),
      Claw(),
      Caption().FontSize(80).At(0, -490).Bind(caption_),
  };
  Group("Scene", scene).AddTo(GetNode());
}

// Wide and high enough for every shape of screen.
Piece Clip::Meadow() {
  const Pieces scenery{
      Wash(Color::Hex(0x4fb6fb)).Size(1420, 2400),
      Prop("home_sky", 0, 900).Width(1420),
      Prop("home_sun", -260, 300),
      Group("Clouds", {Prop("home_cloud_1", -200, 440), Prop("home_cloud_2", 300, 270)}).Bind(clouds_),
      Prop("home_mountains", 0, -20),
      Prop("home_hills", 0, -90),
      Prop("home_ground", -355, -330),
      Prop("home_ground", 355, -330),
      Prop("home_tree_blossom", -340, -180).Scale(Vec2(0.8F)),
      Prop("home_tree_apple", 350, -180).Scale(Vec2(0.8F)),
  };
  return Group("Meadow", scenery);
}

Piece Clip::Claw() {
  const Sprite body = "claw_normal_body";
  const Sprite upper = "claw_normal_grip_upper";
  const auto grip = [&](float side) {
    // The left grip is the right one mirrored by a scale of -1, so ShowClaw can give both the same
    // rotation and they still move in opposite directions.
    const Vec2 hinge = body.Point("hinge_right") * kUnitsPerWorldUnit;
    const Piece lower = Limb("claw_normal_grip_lower", upper, "hinge").Append(lowerGrips_);
    return Group("Grip", {Prop(upper, hinge.x, hinge.y).Append(upperGrips_).With({lower})}).Scale({side, 1});
  };
  const Piece hull = Prop(body, 0, 0)
                         .With({Limb("claw_normal_propeller", body, "propeller").Bind(propeller_),
                                Limb("indicator_green", body, "light")});
  return Group("Claw", {grip(-1), grip(1), hull}).Scale(Vec2(kActorScale)).Bind(claw_);
}

Piece Clip::Finale() {
  constexpr std::array kColors{kRed, kYellow, kGreen, kBlue, kPurple, kCream};
  Pieces pieces;
  for (int flake = 0; flake < kConfettiCount; ++flake) {
    // The 48 flakes go round the six colors, eight of each.
    pieces.push_back(Picture("confetti").Tint(kColors[flake % kColors.size()]).Append(confetti_));
  }
  pieces.push_back(Group("Logo", {Sunburst(900), Picture("logo").Scale(Vec2(0.85F))}).Bind(logo_));
  return Group("Finale", pieces).At(0, 385);
}

void Clip::ShowAt(float time) {
  clouds_->position.x = -14 * time;
  // Before ShowMonsters, which hangs the prey from the claw's new position and rotation.
  ShowClaw(time);
  ShowMonsters(time);
  ShowWords(time);
  ShowConfetti(time);
}

void Clip::ShowClaw(float time) {
  const float flown = kFlyIn.At(time, Ease::OutBack);
  const float lifted = kLift.At(time);
  // Hovers at 330, drops to -250 + 160 = -90 and rises by 190 to end at 100.
  const float hover = Lerp(330, kStandingY + kReach, kDrop.At(time)) + 190 * lifted;
  // The bobbing fades out during the drop, so that the claw is still when it grabs, and comes back
  // with the lift.
  claw_->position = {Lerp(-560, 0, flown), hover + 8 * Swing(time, 1) * (1 - kDrop.At(time) + lifted)};
  claw_->rotation = -22 * (1 - flown) + 5 * lifted * Swing(time, 0.8F);
  // The width changes between 0.3 and 1 nine times a second, which passes for a spin.
  propeller_->scale.x = 0.65F + 0.35F * Swing(time, 9);

  // Rises to 1 as the claw opens and returns to 0 with the grab. OutBack overshoots, so the grips
  // close a little too far before they settle.
  const float opened = kOpen.At(time) - kGrab.At(time, Ease::OutBack);
  for (const Ref<Node>& grip : upperGrips_) grip->rotation = 18 * opened;
  for (const Ref<Node>& grip : lowerGrips_) grip->rotation = 10 * opened;
}

void Clip::ShowMonsters(float time) {
  const bool isScared = time > kDrop.start;
  const bool isHeld = time > kGrab.end;
  Node& prey = prey_->GetNode();
  prey_->sprite = time > kLift.end ? "mon_0_caught" : isScared ? "mon_0_panic" : "mon_0";
  // When the hold begins at 2.15 s, the claw is at (0, -90) without tilt or bobbing. The point 160
  // below it is (0, -250), just where the prey stood, so there is no jump. Changing the beats or
  // heights can break this.
  prey.position = isHeld ? claw_->position + kReach * Heading(claw_->rotation - 90) : Vec2(0, kStandingY);
  prey.rotation = isHeld ? claw_->rotation : isScared ? 5 * Swing(time, 6) : 0;

  const bool isStartled = isScared && time < kLogo.start;
  for (size_t index = 0; index < onlookers_.size(); ++index) {
    // Without its sign, each cycle of the swing makes two hops. The shift of 0.2 s keeps the
    // onlookers out of step, and their hops grow from 14 to 70 as the logo appears.
    const float hop = std::abs(Swing(time + 0.2F * index, 1.2F));
    onlookers_[index]->sprite = fmt::format("mon_{}{}", index + 1, isStartled ? "_panic" : "");
    onlookers_[index]->GetNode().position.y = kStandingY + hop * Lerp(14, 70, kLogo.At(time));
  }
}

void Clip::ShowWords(float time) {
  Line line = kLines.front();
  for (const Line& next : kLines) {
    if (time >= next.start) line = next;
  }
  caption_->text = line.text;
  // Each line pops up from nothing within 0.3 s of its own start.
  caption_->GetNode().scale = Vec2(Beat{line.start, line.start + 0.3F}.At(time, Ease::OutBack));
  logo_->scale = Vec2(kLogo.At(time, Ease::OutBack));
}

// Every flake draws the same throw in every frame, and flies as far along it as the time says.
void Clip::ShowConfetti(float time) {
  // Negative until the logo starts, and the flakes stay hidden that long.
  const float flight = time - kLogo.start;
  RandomSource random;
  for (const Ref<Node>& flake : confetti_) {
    const Vec2 direction = Heading(random.Range(0.F, 360.F));
    // Fast at first, then slowing: after 0.5 s a flake has covered 1 - exp(-2), or 86 percent, of
    // its throw, and has fallen 150 * 0.25 = 37.5.
    const Vec2 thrown = direction * random.Range(220.F, 520.F) * (1 - std::exp(-4 * flight));
    flake->SetActive(flight > 0);
    flake->position = thrown - Vec2(0, 150 * flight * flight);
    flake->rotation = random.Range(-500.F, 500.F) * flight;
  }
}

}  // namespace yumblet::platform

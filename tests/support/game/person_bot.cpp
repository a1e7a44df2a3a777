#include "support/game/person_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/garden/claw/claw_controller.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

// A person takes in what happens about a quarter of a second late, more or less.
constexpr float kReaction = 0.25F;
constexpr float kReactionSpread = 0.06F;
constexpr float kFastestReaction = 0.15F;
// How far ahead it reckons the claw goes on after the finger lifts, in seconds of its speed. A player learns this only
// roughly.
constexpr float kCoastGuessFrom = 0.15F;
constexpr float kCoastGuessTo = 0.35F;
// It presses to close when the monster will be between the grips this far ahead, or is already past it by its
// reaction: so a person is early or late by a tenth or two.
constexpr float kCloseAheadFrom = -0.05F;
constexpr float kCloseAheadTo = 0.3F;
// Aiming this many seconds, it is content with twice the error that it first meant to allow.
constexpr float kPatience = 6;
// The shortest tap of a finger, and the claw's speed that it expects before it has seen it move.
constexpr float kShortestTap = 0.06F;
constexpr float kFirstSpeedGuess = 1;
// It takes a claw as still when its picture creeps slower than this, in units a second, and as lifting when it rises
// faster than this: the jolt of a monster's hop between the grips is not the lift.
constexpr float kStill = 0.3F;
constexpr float kRising = 1;
// Its eye for what it remembers of the claw's motion.
constexpr double kMotionWindow = 0.1;
constexpr double kMemorySeconds = 1;

// How far below the claw it looks for rock, and how wide a berth it gives it.
constexpr float kLookAhead = 1.5F;
constexpr float kBerth = 0.15F;
constexpr float kFar = 4;

constexpr const char* kRockPictures[] = {"ledge_", "wall_", "garden_floor"};

// Fainter than this, as a monster that has faded almost away is, a picture is not seen against the garden.
constexpr float kFaintest = 0.2F;

bool IsDrawn(const SpriteRenderer* picture) {
  return picture && picture->IsEnabled() && picture->GetNode().IsActiveInHierarchy() && picture->color.a >= kFaintest;
}

std::optional<Rect> InView(const SpriteRenderer* picture) {
  const Camera* const camera = Camera::Main();
  if (!camera || !IsDrawn(picture) || !picture->Bounds().Overlaps(camera->View())) return std::nullopt;
  return picture->Bounds();
}

// The picture of a part: its own, or its first child's.
const SpriteRenderer* PictureOf(Node& root, std::string_view part) {
  Node* const node = root.Find(part);
  return node ? node->GetInChildren<SpriteRenderer>() : nullptr;
}

bool IsRock(const SpriteRenderer& picture) {
  const std::string& name = picture.sprite->name;
  return std::ranges::any_of(kRockPictures, [&name](const char* prefix) { return name.starts_with(prefix); });
}

void CollectRocks(Node& node, std::vector<std::vector<Vec2>>& rocks) {
  const SpriteRenderer* const picture = node.Get<SpriteRenderer>();
  if (IsDrawn(picture) && picture->sprite && IsRock(*picture)) {
    // The outline that the picture is drawn around, where it lies in the scene.
    for (const SpriteShape& shape : picture->sprite.Shapes("collider")) {
      std::vector<Vec2>& outline = rocks.emplace_back();
      for (const Vec2 point : shape.points) outline.push_back(node.WorldTransform() * point);
    }
  }
  for (Node* child : node.Children()) CollectRocks(*child, rocks);
}

// The x-range of the part of an outline between two heights, if any.
std::optional<std::pair<float, float>> SpanBetween(const std::vector<Vec2>& outline, float from, float to) {
  std::optional<std::pair<float, float>> span;
  const auto add = [&span](float x) {
    span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
  };
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i];
    Vec2 b = outline[(i + 1) % outline.size()];
    if (a.y > b.y) std::swap(a, b);
    if (b.y < from || a.y > to) continue;
    const auto at = [&](float y) { return a.y == b.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
    add(at(std::max(a.y, from)));
    add(at(std::min(b.y, to)));
  }
  return span;
}

}  // namespace

GardenGameState PersonBot::Attempt(std::optional<int> slot) {
  slot_ = slot;
  phase_ = Phase::Waiting;
  hasPressedStart_ = false;
  hasSeenRise_ = false;
  memory_.clear();
  monsterLastSeen_.reset();
  coastGuess_ = random_.Range(kCoastGuessFrom, kCoastGuessTo);
  speedGuess_ = kFirstSpeedGuess;
  FindRocks();
  NewReaction();
  seconds_ = PlayOutAttempt([this] {
    React();
    if (onMove) onMove();
  });
  if (heldSide_ != 0) Hold(0);
  return Garden().gameState;
}

PersonBot::Glimpse PersonBot::Look() const {
  Glimpse glimpse{.time = Time::Now(TimeBase::Unscaled), .isButtonShown = game_.CanTap(kClawButton)};
  const GardenSceneController& garden = Garden();
  if (garden.clawController) {
    Node& claw = garden.clawController->GetNode();
    const auto body = InView(PictureOf(claw, "Holder"));
    const auto left = InView(PictureOf(claw, "Left Lower Grip"));
    const auto right = InView(PictureOf(claw, "Right Lower Grip"));
    if (body && left && right) {
      glimpse.isClawSeen = true;
      glimpse.body = *body;
      glimpse.leftTip = *left;
      glimpse.rightTip = *right;
      glimpse.claw = *body;
      for (const SpriteRenderer* picture : claw.GetAllInChildren<SpriteRenderer>()) {
        if (IsDrawn(picture)) glimpse.claw = glimpse.claw.Union(picture->Bounds());
      }
    }
  }
  const auto& monsters = garden.monstersGOs;
  Node* quarry = nullptr;
  if (slot_) {
    quarry = monsters.at(*slot_).Get();
  } else {
    const auto first = std::ranges::find_if(monsters, [](Ref<Node> monster) { return monster != nullptr; });
    if (first != monsters.end()) quarry = first->Get();
  }
  if (quarry) {
    if (const auto figure = InView(PictureOf(*quarry, "Figure"))) {
      glimpse.isMonsterSeen = true;
      glimpse.monster = *figure;
    }
  }
  return glimpse;
}

const PersonBot::Glimpse& PersonBot::Seen() const {
  const double now = Time::Now(TimeBase::Unscaled);
  const auto late = std::ranges::find_if(memory_, [&](const Glimpse& g) { return g.time > now - reaction_; });
  return late == memory_.begin() ? memory_.front() : *std::prev(late);
}

Vec2 PersonBot::SeenVelocity() const {
  const Glimpse& seen = Seen();
  const auto earlier =
      std::ranges::find_if(memory_, [&](const Glimpse& g) { return g.time > seen.time - kMotionWindow; });
  if (earlier == memory_.end() || !earlier->isClawSeen || !seen.isClawSeen || earlier->time >= seen.time)
    return Vec2(0);
  return (seen.body.Center() - earlier->body.Center()) / static_cast<float>(seen.time - earlier->time);
}

void PersonBot::React() {
  memory_.push_back(Look());
  while (memory_.front().time < memory_.back().time - kMemorySeconds) memory_.pop_front();
  const Glimpse& seen = Seen();
  if (seen.isMonsterSeen) monsterLastSeen_ = seen.monster;

  switch (phase_) {
    case Phase::Waiting:
      // The garden shows its catch button: the attempt starts, and the claw comes with the button's drop icon.
      if (seen.isClawSeen && seen.isButtonShown) {
        phase_ = Phase::Aiming;
        aimingSince_ = seen.time;
        aimError_ = monsterLastSeen_ ? random_.Range(-0.25F, 0.25F) * monsterLastSeen_->Size().x : 0;
      } else if (!hasPressedStart_ && seen.isButtonShown) {
        hasPressedStart_ = PressButton();
        return;
      }
      return game_.Step();
    case Phase::Aiming: return Aim(seen);
    case Phase::Sinking: return Sink(seen);
    case Phase::Closed: return Rise(seen);
  }
}

void PersonBot::Aim(const Glimpse& seen) {
  if (!seen.isClawSeen) return Hold(0);
  float wanted = 0;
  float tolerance = 0.2F;
  float lowest = seen.claw.min.y - kLookAhead;
  if (monsterLastSeen_) {
    // It drops as near above the monster as the rocks on the way down let it.
    tolerance = monsterLastSeen_->Size().x / 4;
    wanted = monsterLastSeen_->Center().x + aimError_;
    lowest = monsterLastSeen_->Center().y;
  }
  wanted = ClearOfRock(wanted, seen, lowest, seen.claw.max.y);
  // The longer it takes, the less exact it cares to be.
  tolerance *= 1 + static_cast<float>(Time::Now(TimeBase::Unscaled) - aimingSince_) / kPatience;
  if (SteerTo(seen, wanted, tolerance) && heldSide_ == 0 && PressButton()) {
    phase_ = Phase::Sinking;
    // Sinking, the claw goes sideways at another speed.
    speedGuess_ = kFirstSpeedGuess;
  }
}

void PersonBot::Sink(const Glimpse& seen) {
  if (!seen.isClawSeen) return Hold(0);
  if (IsBetweenGrips(seen, closeAhead_) && seen.isButtonShown) {
    if (PressButton()) phase_ = Phase::Closed;
    return;
  }
  float wanted = 0;
  float tolerance = 0.2F;
  float lowest = seen.claw.min.y - kLookAhead;
  if (monsterLastSeen_) {
    wanted = monsterLastSeen_->Center().x + aimError_;
    tolerance = monsterLastSeen_->Size().x / 4;
    // The rock that the monster stands on is not in the way.
    lowest = std::max(lowest, monsterLastSeen_->Center().y);
  }
  SteerTo(seen, ClearOfRock(wanted, seen, lowest, seen.claw.max.y), tolerance);
}

// While the grips close, the claw holds still, and so does the finger: the rock beside the grips is the rock that the
// monster stands on, which is no more in the way now than it was on the way down. It steers clear of rock once it sees
// the claw rise.
void PersonBot::Rise(const Glimpse& seen) {
  if (!seen.isClawSeen) return Hold(0);
  hasSeenRise_ = hasSeenRise_ || SeenVelocity().y > kRising;
  if (!hasSeenRise_) return Hold(0);
  const float x = seen.body.Center().x;
  SteerTo(seen, ClearOfRock(x, seen, seen.claw.min.y, seen.claw.max.y + kLookAhead), 0.2F);
}

// The monster's middle is between the two grips, near the middle of the claw and below its body, where the claw will be
// `ahead` seconds from what it saw.
bool PersonBot::IsBetweenGrips(const Glimpse& seen, float ahead) const {
  if (!seen.isClawSeen || !seen.isMonsterSeen) return false;
  const Vec2 drift = SeenVelocity() * ahead;
  const Vec2 middle = seen.monster.Center() - drift;
  const float bottom = std::min(seen.leftTip.min.y, seen.rightTip.min.y);
  return std::abs(middle.x - seen.body.Center().x) < seen.body.Size().x / 4 && middle.y > bottom &&
         middle.y < seen.body.min.y;
}

void PersonBot::FindRocks() {
  rocks_.clear();
  for (Node* root : World::Current().Roots()) CollectRocks(*root, rocks_);
}

PersonBot::Gap PersonBot::GapBetween(float from, float to) const {
  Gap gap{-kFar, kFar};
  for (const std::vector<Vec2>& rock : rocks_) {
    const auto span = SpanBetween(rock, from, to);
    if (!span) continue;
    if (span->first + span->second < 0) {
      gap.left = std::max(gap.left, span->second);
    } else {
      gap.right = std::min(gap.right, span->first);
    }
  }
  return gap;
}

// The nearest x to `wanted` at which the claw's pictures, as wide as it saw them, pass the rock between two heights.
float PersonBot::ClearOfRock(float wanted, const Glimpse& seen, float below, float above) const {
  const float x = seen.body.Center().x;
  const float leftReach = x - seen.claw.min.x + kBerth;
  const float rightReach = seen.claw.max.x - x + kBerth;
  const Gap gap = GapBetween(below, above);
  const float left = gap.left + leftReach;
  const float right = gap.right - rightReach;
  return left < right ? std::clamp(wanted, left, right) : (left + right) / 2;
}

bool PersonBot::SteerTo(const Glimpse& seen, float x, float tolerance) {
  const double now = Time::Now(TimeBase::Unscaled);
  const float speed = SeenVelocity().x;
  speedGuess_ = std::max(speedGuess_, std::abs(speed));
  const float at = seen.body.Center().x;
  const float miss = x - (at + speed * coastGuess_);
  if (std::abs(miss) > tolerance) {
    const int side = miss > 0 ? 1 : -1;
    // A short way is a tap, held about as long as the claw's speed, as far as it knows it, needs for it.
    if (heldSide_ == side && now >= releaseAt_) {
      Hold(0);
      return false;
    }
    if (heldSide_ == 0)
      releaseAt_ = now + std::max(kShortestTap, std::abs(miss) / speedGuess_ * random_.Range(0.8F, 1.25F));
    Hold(side);
    return false;
  }
  Hold(0);
  return std::abs(speed) < kStill && std::abs(x - at) < 2 * tolerance;
}

void PersonBot::Hold(int side) {
  const double now = Time::Now(TimeBase::Unscaled);
  // What it did last shows only a reaction later, so it does not change its mind before then, unless it meant a tap.
  const bool endsTap = side == 0 && heldSide_ != 0 && now >= releaseAt_;
  if (side == heldSide_ || (now < nextActAllowed_ && !endsTap)) return game_.Step();
  // The finger lifts before it changes sides, since sliding across would be a swipe.
  if (std::exchange(heldSide_, 0) != 0) {
    if (side == 0) NewReaction();
    return game_.Release();
  }
  heldSide_ = side;
  NewReaction();
  game_.Press(SteeringHalf(side));
}

bool PersonBot::PressButton() {
  if (heldSide_ != 0) {
    Hold(0);
    return false;
  }
  if (Time::Now(TimeBase::Unscaled) < nextActAllowed_ || !game_.CanTap(kClawButton)) {
    game_.Step();
    return false;
  }
  NewReaction();
  return game_.Tap(kClawButton);
}

void PersonBot::NewReaction() {
  // Roughly normal: the sum of three even draws.
  const float spread = random_.Range(-1.F, 1.F) + random_.Range(-1.F, 1.F) + random_.Range(-1.F, 1.F);
  reaction_ = std::max(kFastestReaction, kReaction + kReactionSpread * spread);
  nextActAllowed_ = Time::Now(TimeBase::Unscaled) + reaction_;
  closeAhead_ = random_.Range(kCloseAheadFrom, kCloseAheadTo);
}

}  // namespace yumblet

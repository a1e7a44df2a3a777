// What the claw makes plain to the player: the moment that a monster comes between its grips, why an attempt failed,
// and where it is, so that nothing is drawn over it.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

// A monster that slips out this soon after a knock was knocked out.
constexpr double kKnockMemory = 1;
// A monster out of the rising claw for less than this was only knocked about in it.
constexpr float kSlipGrace = 0.3F;
constexpr float kFlashSeconds = 0.55F;
// The radius of the ring's picture, and how far outside a monster's outline it opens and how far further it goes.
constexpr float kRingRadius = 0.8F;
constexpr float kRingGap = 0.12F;
constexpr float kRingSpread = 0.55F;

// Half the diagonal of the monster's solid outline: the smallest ring round its middle that clears all of it.
float ReachOf(Monster& monster) {
  const std::optional<Rect> body = monster.SolidBounds();
  return body ? glm::length(body->Size()) / 2 : kRingRadius;
}

// Tells the claw when one of its parts strikes a ledge or the floor. The propeller says so itself, with its bounce.
class ClawBumpWatcher : public Component, public ContactListener {
 public:
  explicit ClawBumpWatcher(ClawController& claw) : claw_(claw) {}

 private:
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.other.GetNode().layer == Layers::kCliff && claw_) claw_->NoteKnock(ClawKnock::Ledge);
  }

  Ref<ClawController> claw_;
};

}  // namespace

void ClawController::WatchForBumps() {
  holderRB->GetNode().Add<ClawBumpWatcher>(*this);
  for (const auto* grips : {&leftGrips, &rightGrips}) {
    for (const Ref<HingeJoint>& grip : *grips) grip->GetNode().Add<ClawBumpWatcher>(*this);
  }
}

// A ring that opens round the monster that has come in, and a glow round the status light: the light's own blink waits
// a moment before it turns green, and the contact must show at once. The ring stays with the monster, which may jump
// about in the claw, and opens outside its outline, whatever its size: drawn over a big monster's body it read as a
// line on the monster rather than as a sign round it.
void ClawController::BuildContactFlash() {
  contactRing_ = AddPicture(GetNode(), "contact_ring", Vec2(0), Depth::kEffects);
  contactRing_->GetNode().SetActive(false);
  Node& holder = holderRB->GetNode();
  contactGlow_ = AddPicture(holder, "contact_glow", indicatorLightSprite->GetNode().position, Depth::kClaw + 1);
  contactGlow_->GetNode().SetActive(false);
}

void ClawController::LateUpdate() {
  if (contactRing_->GetNode().IsActive() && ringedMonster_) {
    contactRing_->GetNode().SetWorldPosition(ringedMonster_->GetNode().WorldPosition());
  }
}

void ClawController::FlashContact(Monster& monster) {
  // A monster at the edge of the grips may come and go many times a second; one flash tells of them all.
  if (Time::Now() - lastFlashTime_ < kFlashSeconds) return;
  lastFlashTime_ = Time::Now();
  Sound::Play("claw_contact");
  const auto flash = [this](SpriteRenderer& sprite, float fromScale, float toScale, float seconds) {
    Node& node = sprite.GetNode();
    Animate(node).Kill();
    Animate(sprite).Kill();
    node.SetActive(true);
    node.scale = Vec2(fromScale);
    sprite.color = kWhite;
    Animate(node).Scale(toScale, seconds).SetEase(Ease::OutExpo);
    Animate(sprite).Fade(0, seconds).OnComplete([&node] { node.SetActive(false); });
  };
  ringedMonster_ = monster;
  contactRing_->GetNode().SetWorldPosition(monster.GetNode().WorldPosition());
  const float opensAt = (ReachOf(monster) + kRingGap) / kRingRadius;
  flash(*contactRing_, opensAt, opensAt + kRingSpread / kRingRadius, kFlashSeconds);
  flash(*contactGlow_, 1.6F, 0.8F, 2 * kFlashSeconds);
}

void ClawController::NoteKnock(ClawKnock knock) {
  // On the way down the grips may well touch the ledge that the monster stands on.
  if (knock == ClawKnock::Ledge && clawState != ClawState::Lifting) return;
  lastKnock_ = knock;
  lastKnockTime_ = Time::Now();
}

// The last monster has got out of the closing or rising claw. Said while it rises, since the failure that follows is
// what the player must understand; but only once the monster has stayed out for a moment, as a struggle often knocks
// it out of the grips and straight back in.
void ClawController::ExplainSlip() {
  const bool isKnocked = lastKnockTime_ >= 0 && Time::Now() - lastKnockTime_ < kKnockMemory;
  slipReason_ = !isKnocked                       ? "It slipped away!"
                : lastKnock_ == ClawKnock::Blast ? "A firefly blew it away!"
                                                 : "The claw hit a ledge!";
  if (clawState != ClawState::Lifting) return;
  Invoke("TellSlip", RealSeconds(kSlipGrace), [this, reason = slipReason_] {
    if (monsterGrabbed || !IsPlayStarted()) return;
    gameController_->ShowBigText(std::string(reason), false);
    isSlipTold_ = true;
  });
}

std::string_view ClawController::FailureReason() const {
  if (!slipReason_.empty()) return slipReason_;
  return timesUp_ ? "Time's up!" : "Nothing in the claw!";
}

Rect ClawController::Bounds() {
  Rect bounds = Rect::Around(holderRB->Position(), Vec2(0));
  for (const Collider* part : GetNode().GetAllInChildren<Collider>()) {
    if (!part->isTrigger) bounds = bounds.Union(part->Bounds());
  }
  for (const Ref<Monster>& held : monstersInClaw_) {
    if (const Collider* body = held ? held->GetNode().Get<Collider>() : nullptr) bounds = bounds.Union(body->Bounds());
  }
  return bounds;
}

}  // namespace yumblet

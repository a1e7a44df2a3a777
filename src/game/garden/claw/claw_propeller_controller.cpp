/*
 * Answers a propeller hit with a bounce, a burst of stars and a sound. The push points from the
 * contact to the propeller, and the holder gets three times as much.
 */
#include "game/garden/claw/claw_propeller_controller.h"

#include "engine/audio/sound.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"

namespace yumblet {
namespace {

constexpr float kBounceForce = 2000;

}  // namespace

void ClawPropellerController::OnCollisionEnter(const Collision& collision) {
  const Node& other = collision.other.GetNode();
  // The claw's own parts carry this tag, so they never set off a bounce among themselves.
  if (other.tag == kClawTag || other.layer == Layers::kWall) return;

  Rigidbody& propeller = *GetNode().Get<Rigidbody>();
  // Normalizing makes the push equally strong at any distance. A contact straight above gives (0,
  // -2000), and the holder gets (0, -6000).
  const Vec2 push = Normalized(propeller.Position() - collision.point) * kBounceForce;
  propeller.AddForce(push);
  ClawController& claw = *GetNode().GetInParent<ClawController>();
  claw.holderRB->AddForce(3.F * push);
  if (other.layer == Layers::kCliff) claw.NoteKnock(ClawKnock::Ledge);
  if (Rigidbody* const hit = collision.other.AttachedBody()) hit->AddForce(-push);

  PlayBurst({.sprite = "star_particle",
             .colors = {Color::Hex(0xffe66b), kWhite},
             .burst = 9,
             .lifetime = {0.3F, 0.6F},
             .speed = {2, 5},
             .gravity = {0, -8},
             .size = {0.15F, 0.3F}},
            collision.point);
  Sound::Play("propeller_collide");
}

}  // namespace yumblet

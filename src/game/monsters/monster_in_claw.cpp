// From the claw's first touch to the finish line: the overlaps that decide an attempt, and the slow motion.

#include <algorithm>
#include <cmath>

#include "base/build_info.h"
#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/render/follow_camera.h"
#include "engine/render/particle_system.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/claw/struggle_info.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

// Slower than this, the camera goes in close.
constexpr float kZoomTimeScale = 0.5F;

}  // namespace

// The shared totals go up by one for each overlap, so every branch here needs its counterpart in
// OnTriggerExit, with the same tests in the same order. Without a garden controller neither method
// counts.
void Monster::OnTriggerEnter(Collider& other) {
  if (!gardenGameController) return;
  if (other.GetNode().tag == kClawTag) {
    OnEnteredClaw(other);
  } else if (other.GetNode().name == kFinishLineName) {
    ++totalColliderEnteringTargetLine;
    if (IsDevelopmentBuild()) Log::Info("totalColliderTargetLine: {}", totalColliderEnteringTargetLine);
  }
}

void Monster::OnTriggerExit(Collider& other) {
  if (!gardenGameController) return;
  const Node& node = other.GetNode();
  if (node.tag == kClawTag) {
    --totalColliderEnteringClawTrigger;
    // Held at zero, since a negative count would keep the next entry from being seen as the first.
    clawPartsInside_ = std::max(clawPartsInside_ - 1, 0);
    if (IsDevelopmentBuild()) Log::Info("totalCollider: {} tag: {}", totalColliderEnteringClawTrigger, node.tag);
    // With two parts inside, the first exit leaves 1 and changes nothing, and the second leaves 0
    // and lets the monster go.
    if (clawPartsInside_ == 0 && isInsideClawDrone) OnLeftClaw();
  } else if (node.name == kFinishLineName) {
    OnLeftFinishLine(node.WorldPosition().y);
  }
}

void Monster::OnEnteredClaw(Collider& clawPart) {
  ++totalColliderEnteringClawTrigger;
  if (IsDevelopmentBuild()) Log::Info("totalCollider: {}", totalColliderEnteringClawTrigger);
  clawController_ = clawPart.GetNode().GetInParent<ClawController>();
  struggleInfo_ = gardenGameController->struggleInfo;
  isInsideClawDrone = true;
  // Each monster counts for itself, so that another one at the claw neither keeps it in nor lets it out.
  if (++clawPartsInside_ != 1) return;

  clawController_->SetMonsterGrabbed(*this);
  Stop("IdleCor");
  Stop("PanicCor");
  StartRoutine("PanicCor", PanicCor());
  // The flag is exchanged only if the claw is dropping, so a touch in another claw state does not
  // use up the monster's one shocked emote.
  if (clawController_->clawState == ClawState::Dropping && !std::exchange(shockedEmoteShown_, true)) {
    ShowEmote("shocked");
  }
  gardenGameController->vCamZoomed->follow = GetNode();
}

void Monster::OnLeftClaw() {
  if (IsDevelopmentBuild()) Log::Info("stop struggle: {}", GetNode().name);
  // The power popup is the struggling monster's, which need not be this one.
  const bool wasStruggling = state == MonsterState::Struggle;
  for (const char* routine : {"PanicCor", "StruggleCor", "IdleCor"}) Stop(routine);
  if (!IsCatchComplete()) StartRoutine("IdleCor", IdleCor());
  if (wasStruggling) struggleInfo_->HideStruggleInfo();
  clawController_->RemoveMonsterGrabbed(*this);

  // Leaving counts as an escape only while the claw lifts and the catch is not yet complete.
  const bool hasEscaped = clawController_->clawState == ClawState::Lifting && !IsCatchComplete();
  if (hasEscaped) {
    Sound::Play(fmt::format("falling{}", Random().Range(1, 5)));
    fallingSFXPlayed_ = true;
  }
  isInsideClawDrone = false;
  slowMoSound.Stop();
  // The teased flag belongs to the garden controller, so one monster's tease rules out another's.
  // Tease ends its slow motion itself, and in the other cases time must return to normal here.
  if (hasEscaped && rb->Position().y > 0 && !gardenGameController->teased) {
    Tease();
  } else {
    ResetTimeScale();
  }
}

void Monster::OnLeftFinishLine(float lineHeight) {
  --totalColliderEnteringTargetLine;
  const float height = rb->Position().y;
  if (IsDevelopmentBuild()) {
    Log::Info("totalColliderTargetLine: {0}, monPosY: {1}, linePosY: {2}", totalColliderEnteringTargetLine, height,
              lineHeight);
  }
  // No collider of any monster may still touch the line, and this body must be above it. One that
  // sinks back out below the line is not caught.
  if (totalColliderEnteringTargetLine > 0 || height <= lineHeight) return;
  if (gardenGameController->gameState != GardenGameState::Started) return;
  // One that fell back into the claw on the way up is panicking rather than struggling.
  Stop("PanicCor");
  Stop("StruggleCor");
  gardenGameController->struggleInfo->HideStruggleInfo();
  gardenGameController->CatchMonster(*this);
}

void Monster::Tease() {
  GardenSceneController& garden = *gardenGameController;
  garden.teased = true;
  // CloseInWithHeight may have narrowed the view and no longer runs now that the monster is out of
  // the claw, so the normal size is put back here.
  garden.vCam->orthographicSize = garden.normalCamOrthographicSize;
  SetTimeScale(0.2F);
  // Both delays run in real seconds, because at a time scale of 0.2 three slowed seconds would
  // last fifteen.
  Invoke(RealSeconds(1), [this] {
    gardenGameController->zoomPS->StopEmitting();
    ShowEmote(Random().Value() < 0.5F ? "tease" : "laugh");
    Sound::Play("laugh_crazy");
  });
  Invoke(RealSeconds(3), [this] { ResetTimeScale(); });
}

void Monster::FixedUpdate() {
  if (!isInsideClawDrone || IsCatchComplete() || !clawController_) return;
  if (clawController_->clawState != ClawState::Lifting) return;
  const float height = rb->Position().y;
  // Above 0 both effects run, from there down to -3 only the camera closes in, and lower still
  // neither does.
  if (height > 0) SlowDownWhileSlipping(height);
  if (height > -3) CloseInWithHeight(height);
}

// Time slows as the monster falls behind the rising claw, and a little near the top in any case.
void Monster::SlowDownWhileSlipping(float height) {
  const float slip = clawController_->holderRB->Velocity().y - rb->Velocity().y;
  // A slip of 1 gives 0.5, and from 1.8 up the floor of 0.1 holds. A monster that rises as fast as
  // the claw gives 1.
  const float timeScale = std::clamp(1 - 0.5F * slip, 0.1F, 1.F);
  // From 0.95 up the height decides instead: 1 up to a height of 1.4, 0.85 at 2, and 0.8 from 2.2
  // up.
  SetTimeScale(timeScale < 0.95F ? timeScale : std::clamp((5.4F - height) * 0.25F, 0.8F, 1.F));
  if (slowMoSound.IsPlaying()) {
    // Full volume goes with the close-up. Otherwise it grows with height between 0.3 and 0.7, and
    // is 0.5 at a height of 1.5.
    slowMoSound.SetVolume(timeScale < kZoomTimeScale ? 1 : std::clamp(height / 3, 0.3F, 0.7F));
  } else {
    slowMoSound = Sound::PlayLoop("slowmo", GetNode());
  }
}

void Monster::CloseInWithHeight(float height) {
  GardenSceneController& garden = *gardenGameController;
  // This is 1 at a height of -3, where FixedUpdate begins to call, so the view starts from its
  // normal size without a jump. At 1.7 it is 0.5, which narrows the view by 1.1.
  const float wayLeft = (6.4F - height) / 9.4F;
  const float normal = garden.normalCamOrthographicSize;
  garden.vCam->orthographicSize = std::lerp(normal - 2.2F, normal, std::clamp(wayLeft, 0.F, 1.F));
  if (garden.vCamZoomed->GetNode().IsActive()) return;
  if (!garden.zoomPS->IsEmitting()) garden.zoomPS->Play();
  // The streaks stay invisible until wayLeft drops below 0.5, above a height of 1.7, and reach an
  // opacity of 0.25 at 4.05.
  garden.zoomPS->startColor = kWhite.WithAlpha(std::max(0.5F - wayLeft, 0.F));
}

void Monster::SetTimeScale(float timeScale) {
  Time::SetSlowMotion(timeScale);
  // FixedUpdate calls this again and again, so isZoomed_ lets the close-up start once. Its end
  // waits a second, and IsPending keeps later calls from queuing another.
  if (timeScale < kZoomTimeScale && !isZoomed_) {
    isZoomed_ = true;
    gardenGameController->vCamZoomed->GetNode().SetActive(true);
    gardenGameController->zoomPS->startColor = kWhite;
    gardenGameController->zoomPS->Play();
  } else if (timeScale >= kZoomTimeScale && isZoomed_ && !IsPending("EndZoom")) {
    Invoke("EndZoom", Seconds(1), [this] { EndZoom(); });
  }
}

void Monster::ResetTimeScale() {
  Time::SetSlowMotion(1);
  // A delayed end left pending could cut short a close-up that begins after this reset.
  Stop("EndZoom");
  EndZoom();
}

void Monster::EndZoom() {
  isZoomed_ = false;
  gardenGameController->vCamZoomed->GetNode().SetActive(false);
  gardenGameController->zoomPS->StopEmitting();
}

}  // namespace yumblet

/*
 * Pops the card in, ignores presses for the first half second, then lets one tap or back press
 * destroy the node and call onDismiss.
 */
#include "game/tutorial/gameplay_flow_controller.h"

#include "engine/input/back_key.h"
#include "engine/input/touch.h"
#include "engine/tween/tweener.h"

namespace yumblet {
namespace {

constexpr float kDeafSeconds = 0.5F;

}  // namespace

void GameplayFlowController::Awake() {
  GetNode().SetAsFirstSibling();
  Listen(Touch::OnFingerTap, [this](const Finger&) { OnFingerTap(); });
  backKey_ = BackKey::Capture([this] { OnFingerTap(); });
  Invoke(Seconds(kDeafSeconds), [this] { blockFingerTap_ = false; });

  Node& card = GetNode().Child("Card");
  card.scale = Vec2(0.7F);
  Animate(card).Scale(1, 0.3F).SetEase(Ease::OutBack).Unscaled();
}

void GameplayFlowController::OnFingerTap() {
  if (blockFingerTap_) return;
  // Blocks again at once, so that onDismiss runs no more than once.
  blockFingerTap_ = true;
  // A second press goes to what lies below.
  backKey_.End();
  GetNode().Destroy();
  if (onDismiss) onDismiss();
}

}  // namespace yumblet

/*
 * Keeps a single pointing hand, created hidden the first time it is needed and then reused.
 * Delayed work runs as two named jobs, "Hide Hand" and "Lift Hand", which can be stopped by name
 * before they run.
 */
#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/core/core.h"
#include "game/tutorial/hand_controller.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

constexpr float kHintSeconds = 2;
// Above the overlay canvas's own order.
constexpr int kLiftedOrder = 13;

}  // namespace

void TutorialManager::InitializeHand() {
  if (hand) return;
  hand = Templates::Instantiate("Tutorial Hand", Core::Instance().overlayCanvas.Get());
  hand->SetActive(false);
}

void TutorialManager::ShowHand(std::string_view handAt, std::string_view anim) {
  // A hide still pending from an earlier hint would otherwise put this hand away too soon.
  Stop("Hide Hand");
  Node* const target = handAt.empty() ? nullptr : Scenes::Find(handAt);
  // An empty name passes with a null target. A name that finds nothing is refused.
  if (!target && !handAt.empty()) return Log::Warning("Show Hand At Not Found!: {}", handAt);
  InitializeHand();
  hand->SetActive(true);
  hand->Get<HandController>()->PointAt(target, anim);
  hand->SetAsLastSibling();
}

void TutorialManager::ShowHandWithInitializationOnce(std::string_view handAt, HandAnim anim) {
  if (Core::Instance().isLoadingScene) return;
  ShowHand(handAt, NameOf(anim));
  Invoke("Hide Hand", Seconds(kHintSeconds), [this] { HideHand(); });
}

void TutorialManager::HideHand() {
  if (hand) hand->SetActive(false);
}

void TutorialManager::SetHandAsLastSibling() {
  if (hand) hand->SetAsLastSibling();
}

void TutorialManager::SetHandToTop() {
  if (!hand) return;
  Invoke("Lift Hand", RealSeconds(0), [this] {
    auto& own = hand->GetOrAdd<Canvas>();
    // Counts from the parent's canvas: if that has order 5, the hand gets 18.
    own.sortingOrder = Canvas::Of(*hand->Parent())->sortingOrder + kLiftedOrder;
    own.SetEnabled(true);
  });
}

void TutorialManager::SetHandToNormal() {
  // A lift that is still waiting would otherwise enable the canvas after this call.
  Stop("Lift Hand");
  if (auto* const own = hand ? hand->Get<Canvas>() : nullptr) own->SetEnabled(false);
}

}  // namespace yumblet

/*
 * Turns a finger update that hits this very node into a rating of idx_ + 1, so index 2 gives three
 * stars.
 */
#include "game/ui/dialogs/star_review_controller.h"

#include "engine/canvas/hit_test.h"
#include "engine/input/touch.h"
#include "game/ui/dialogs/w_review.h"

namespace yumblet {

void StarReviewController::Awake() {
  ListenWhileRunning(Touch::OnFingerSet, [this](const Finger& finger) {
    if (HitTest(finger.screenPosition) == &GetNode()) wReview_->SetStars(idx_ + 1);
  });
}

}  // namespace yumblet

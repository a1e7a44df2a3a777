#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class WReview;

// One of the rating window's stars. It sets the rating while the finger is on it, so a drag runs through them all.
class StarReviewController : public Component {
 public:
  StarReviewController(Ref<WReview> wReview, int idx) : wReview_(wReview), idx_(idx) {}

 private:
  void Awake() override;

  Ref<WReview> wReview_;
  int idx_;
};

}  // namespace yumblet

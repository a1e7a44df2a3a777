#pragma once

#include "engine/canvas/layout.h"

namespace yumblet {

// Sizes its node to the preferred size of the node's graphic. The children keep their own placement.
class Fitter : public Layout {
 public:
  explicit Fitter(bool width = true, bool height = true) {
    fitWidth = width;
    fitHeight = height;
  }

  // A text whose width is fitted wraps here.
  float maxWidth = kUnlimited;

 private:
  void ArrangeContent(const Room& room) override;
  bool PlacesChildren() const override { return false; }
};

}  // namespace yumblet

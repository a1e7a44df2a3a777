#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Marks what the player must be able to see while it is shown, such as a window's title or a price: the balance
// panels and the floating texts that pass over the interface move out of its way.
class KeepClear : public Component {
 public:
  enum class Kind {
    // A title, a price or an amount: nothing covers it.
    Words,
    // A balance panel, whose changes a floating text spells out on it: only other panels keep clear of it.
    Panel,
    // The whole of a window: a panel keeps clear of it where the screen has room.
    Area,
  };

  explicit KeepClear(Kind kind = Kind::Words) : kind(kind) {}

  Kind kind;
};

}  // namespace yumblet

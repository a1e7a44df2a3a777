#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Sorts the world graphics of its node and all below it as one; their own orders count only among themselves.
class SortingGroup : public Component {
 public:
  static constexpr Role kRole = Role::SortingGroup;

  explicit SortingGroup(int order = 0) : Component(kRole), sortingOrder(order) {}

  int sortingOrder;
};

}  // namespace yumblet

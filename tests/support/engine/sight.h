#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace yumblet {

// The active nodes that a name or a path stands for, the last in the tree first. A path's steps may skip levels.
std::vector<Node*> NodesNamed(std::string_view path);
// The node's name with those of its ancestors.
std::string PathOf(const Node& node);

// Not faded out or shrunk away, and on the screen within its masks.
bool IsInSight(const Node& node);

// Where a finger can touch a node, or why it cannot.
struct Reach {
  static Reach Of(std::string_view path);
  static Reach Of(Node& node);

  std::optional<Vec2> position;
  std::string obstacle;
};

}  // namespace yumblet

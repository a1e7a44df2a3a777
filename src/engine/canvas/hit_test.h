#pragma once

#include "engine/geometry.h"

namespace yumblet {

class Node;
class Selectable;

// The topmost node of any canvas that takes a touch at that screen position, or null. A node takes touches inside its
// rectangle when it has a widget, a selectable or a graphic that is a `raycastTarget`, however transparent.
Node* HitTest(Vec2 screenPosition);

// Whether an image or a text of the node or of its subtree shows at that screen position, touchable or not: a window
// owns all that is drawn of it.
bool IsDrawnAt(const Node& root, Vec2 screenPosition);

// The topmost selectable of the world whose touch shape holds that screen position, or null. It ignores the interface.
Selectable* HitTestWorld(Vec2 screenPosition);

}  // namespace yumblet

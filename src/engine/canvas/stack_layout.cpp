/*
 * Arranges children along one axis in three stages: size them, fit the node to them, then place
 * them. Children without flex are arranged first, since only then is the room left for flexible
 * ones known. Stretching needs a further pass when the breadth itself comes from the children. The
 * passes hand their results on through each child's `size`, so their order matters.
 */
#include "engine/canvas/stack_layout.h"

#include <algorithm>

#include "engine/canvas/fitter.h"
#include "engine/canvas/layout_element.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

Room GivenOn(int axis, Room room) {
  (axis == 0 ? room.isWidthGiven : room.isHeightGiven) = true;
  return room;
}

float FlexOf(const Node& child) {
  const LayoutElement* const element = InRole<LayoutElement>(child);
  return element ? element->flex : 0;
}

// Frees the child's size from its parent's. A text gets a Fitter, which remembers whether it came with a width.
void Adopt(Node& child) {
  // Takes the size while the old anchors still hold, before they are moved.
  child.size = child.Size();
  child.anchorMin = child.anchorMax = Vec2(0.5F);
  if (InRole<Layout>(child) || !dynamic_cast<Text*>(InRole<Graphic>(child)) || child.Get<Layout>()) return;
  child.Add<Fitter>(child.size.x == 0, true);
}

}  // namespace

void StackLayout::ArrangeContent(const Room& room) {
  const Vec2 content = SizeChildren(room);
  // Placing reads the node's own rectangle, so the node must be fitted first.
  FitTo(content, room);
  PlaceChildren(content[Along()]);
}

Vec2 StackLayout::SizeChildren(const Room& room) {
  const glm::bvec2 fits(FitsWidth(room), FitsHeight(room));
  const Vec2 inner = GetNode().Size() - padding.Total();
  const bool isBreadthKnown = stretchChildren && !fits[Across()];
  const Room free{.maxWidth = InnerWidth(room)};
  const Room childRoom = isBreadthKnown ? GivenOn(Across(), free) : free;

  // Each child takes off one gap, though there is one gap fewer than children, so one is added up
  // front. With 300 inside, gaps of 10, two children of 50 and one flexible, 310 - 60 - 60 - 10
  // leaves 180.
  float spare = inner[Along()] + spacing;
  float totalFlex = 0;
  for (Node* child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    Adopt(*child);
    if (isBreadthKnown) child->size[Across()] = inner[Across()];
    // A stack that fits its own length has no spare room to share, so flexible children are
    // treated as fixed.
    const float flex = fits[Along()] ? 0 : FlexOf(*child);
    if (flex <= 0) Arrange(*child, childRoom);
    spare -= spacing + (flex <= 0 ? child->size[Along()] : 0);
    totalFlex += flex;
  }
  if (totalFlex > 0) SizeFlexibleChildren(childRoom, std::max(spare, 0.F) / totalFlex);
  if (stretchChildren && !isBreadthKnown) StretchChildren(childRoom, ContentSize()[Across()]);
  return ContentSize();
}

void StackLayout::SizeFlexibleChildren(const Room& childRoom, float lengthPerFlex) {
  for (Node* child : GetNode().Children()) {
    if (!TakesRoom(*child) || FlexOf(*child) <= 0) continue;
    child->size[Along()] = FlexOf(*child) * lengthPerFlex;
    Arrange(*child, GivenOn(Along(), childRoom));
  }
}

void StackLayout::StretchChildren(const Room& childRoom, float breadth) {
  for (Node* child : GetNode().Children()) {
    if (!TakesRoom(*child) || child->size[Across()] == breadth) continue;
    child->size[Across()] = breadth;
    Arrange(*child, GivenOn(Across(), GivenOn(Along(), childRoom)));
  }
}

Vec2 StackLayout::ContentSize() const {
  Vec2 size(0);
  float gap = 0;
  for (const Node* child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    size[Along()] += std::exchange(gap, spacing) + child->size[Along()];
    size[Across()] = std::max(size[Across()], child->size[Across()]);
  }
  return size;
}

void StackLayout::PlaceChildren(float length) {
  const Rect rect = GetNode().LocalRect();
  const Rect inner = padding.Inside(rect);
  const Vec2 direction = axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
  float travelled = 0;
  for (Node* child : GetNode().Children()) {
    if (!TakesRoom(*child)) continue;
    Vec2 lane = child->size;
    lane[Along()] = length;
    // The children are aligned together as one strip. With 300 inside, 180 of content and an
    // alignment of 1 upwards, the strip's bottom lies at 120 and its top at 300.
    const Vec2 laneTopLeft = inner.min + (inner.Size() - lane) * alignment + Vec2(0, lane.y);
    Place(*child, laneTopLeft + direction * travelled, rect);
    travelled += child->size[Along()] + spacing;
  }
}

}  // namespace yumblet

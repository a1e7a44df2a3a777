/*
 * Works out whether a node can be seen and where a finger could touch it. A path is first resolved
 * to active nodes; for each, the touchable area is found and up to 25 points in it are put to the
 * touch routing until one would arrive. When none does, the reason met first is handed back in
 * place of a position.
 */
#include "support/engine/sight.h"

#include <algorithm>
#include <span>

#include "base/strings.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/touch_router.h"

namespace yumblet {
namespace {

constexpr float kFaintest = 0.01F;
// A finger aims at the middle first, and at the rim last.
constexpr float kAims[] = {0.5F, 0.25F, 0.75F, 0.02F, 0.98F};

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

// A matched step is dropped for the children, while other nodes pass the same steps on, so "A/C"
// finds C at any depth below A. The last step stays, so a C inside a C is found too. `steps` must
// not be empty, since its front is read.
void Collect(const std::vector<Node*>& nodes, std::span<const std::string> steps, std::vector<Node*>& found) {
  for (Node* node : nodes) {
    if (!node->IsActive() || node->IsDestroyed()) continue;
    const bool matches = node->name == steps.front();
    if (matches && steps.size() == 1) found.push_back(node);
    Collect(node->Children(), matches && steps.size() > 1 ? steps.subspan(1) : steps, found);
  }
}

// What would become of a touch that is meant for the node; nothing if it would arrive.
std::optional<std::string> ObstacleAt(const Node& node, Vec2 position) {
  const TouchTarget target = TouchTarget::At(position);
  if (target.catcher) {
    if (&target.catcher->GetNode() == &node) return std::nullopt;
    return '"' + PathOf(target.catcher->GetNode()) + "\" would take the touch as a drag";
  }
  const Node* const widget = target.widget ? &target.widget->GetNode() : nullptr;
  const Node* const selectable = target.selectable ? &target.selectable->GetNode() : nullptr;
  const Node* const touched = target.node ? target.node.Get() : selectable;
  if (!touched) return "it takes no touches";

  // A plain node stands for what is on it, or for the control that it is a part of.
  const bool isControl = node.Get<Widget>() || node.Get<Selectable>();
  // A label inside a button counts as touched when the button is, because the touch lands on an
  // ancestor of the label.
  const bool isPart = (touched == widget || touched == selectable) && node.IsWithin(*touched);
  const bool arrives = isControl ? widget == &node || selectable == &node : touched->IsWithin(node) || isPart;
  if (!arrives) return '"' + PathOf(*touched) + "\" would take the touch";
  if (selectable != &node && widget && widget->IsWithin(node) && !target.widget->IsInteractable())
    return "it is not interactable";
  const bool needsTap = selectable == &node && widget != &node && target.selectable->selectOn == SelectOn::Tap;
  if (needsTap && !Selectable::isTapSelectionOn) return "selection by tap is off";
  return std::nullopt;
}

// Off the canvas, the touch shape of a selectable in the node decides, not the node's own rect. A
// positive radius wins over the size: 0.5 gives a box 1 wide. The result is cut to the node's
// clip.
Rect TouchArea(Node& node) {
  const Placement placement = Placement::Of(node);
  const Selectable* const selectable = placement.isOnCanvas ? nullptr : node.GetInChildren<Selectable>();
  if (!selectable) return placement.VisibleRect();
  const Vec2 size = selectable->touchRadius > 0 ? Vec2(selectable->touchRadius * 2) : selectable->touchSize;
  const Rect shape = Rect::Around(selectable->touchOffset, size);
  return Placement::Of(selectable->GetNode()).transform.Bounds(shape).Intersection(placement.clip);
}

}  // namespace

Reach Reach::Of(Node& node) {
  const Rect area = TouchArea(node);
  if (!HasArea(area)) return {.obstacle = "it has no size, or lies off the screen or outside its mask"};
  std::string first;
  for (const float x : kAims) {
    for (const float y : kAims) {
      const std::optional<std::string> obstacle = ObstacleAt(node, area.At({x, y}));
      if (!obstacle) return {.position = area.At({x, y})};
      // The middle is tried first, so its obstacle is the one reported, not that of some point at
      // the rim.
      if (first.empty()) first = *obstacle;
    }
  }
  return {.obstacle = first};
}

std::vector<Node*> NodesNamed(std::string_view path) {
  std::vector<Node*> found;
  Collect(World::Current().Roots(), Split(path, '/'), found);
  std::ranges::reverse(found);
  return found;
}

std::string PathOf(const Node& node) { return node.Parent() ? PathOf(*node.Parent()) + '/' + node.name : node.name; }

// A faded or flattened node hides its whole subtree, but one that merely draws nothing itself
// still counts as seen through its children.
bool IsInSight(const Node& node) {
  const Placement placement = Placement::Of(node);
  if (!node.IsActiveInHierarchy() || placement.alpha < kFaintest || Approximately(placement.transform.Determinant(), 0))
    return false;
  const Graphic* const graphic = InRole<Graphic>(node);
  // The graphic's own alpha multiplies the inherited one: 0.1 times 0.05 is 0.005, below the
  // limit, so only the children can still make the node seen.
  if (placement.isSeen && (!graphic || graphic->color.a * placement.alpha >= kFaintest)) {
    const Rect rect =
        graphic && !HasArea(placement.rect) ? graphic->Extent(placement.rect).value_or(placement.rect) : placement.rect;
    if (placement.transform.Bounds(rect).Overlaps(placement.clip)) return true;
  }
  return std::ranges::any_of(node.Children(), [](const Node* child) { return IsInSight(*child); });
}

Reach Reach::Of(std::string_view path) {
  std::optional<Reach> first;
  for (Node* node : NodesNamed(path)) {
    const Reach reach = Of(*node);
    if (reach.position) return reach;
    if (!first) first = reach;
  }
  return first.value_or(Reach{.obstacle = "no active node has that name"});
}

}  // namespace yumblet

/*
 * Keeps a piece as the last link of a chain of steps, each holding a shared pointer to the one
 * before. Do makes a new last link and leaves the old chain alone, so pieces that branch from one
 * another share their beginnings. Fill runs the chain on a node from the first step to the last.
 * The order of calls therefore matters: a later step overwrites an earlier one, and a setter finds
 * only the components and children made before it.
 */
#include "platform/kit/piece.h"

#include "engine/canvas/button.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/stack_layout.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"

namespace yumblet::kit {
namespace {

// Looks at the parent when the step runs, so a container must have its layout before its children
// are added. Under a parent without a layout nothing is added.
void LeaveLayout(Node& node) {
  if (node.Parent() && node.Parent()->Get<Layout>()) node.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

}  // namespace

struct Piece::Step {
  void Run(Node& node) const {
    // Goes back to the first step before acting, so the steps run in the order in which they were
    // called.
    if (previous) previous->Run(node);
    action(node);
  }

  std::shared_ptr<const Step> previous;
  // May run many times, as one piece can make many nodes, so an action must not use up what it
  // captured. Whatever it holds by reference must outlive the piece's last use.
  std::function<void(Node&)> action;
};

// Starts from the private empty piece and adds a naming step, so a piece made this way has the
// step that Fill needs. Unlike Named, it leaves an existing name alone.
Piece::Piece(std::string name)
    : Piece(Piece().Do([name = std::move(name)](Node& node) {
        if (node.name.empty()) node.name = name;
      })) {}

Node& Piece::AddTo(Node& parent) const {
  return Node::Create({}, &parent, [this](Node& node) { Fill(node); });
}

void Piece::Fill(Node& node) const {
  // Children come through here too, while their parent's steps are still running, so these calls
  // nest as deep as the tree.
  World::Current().Assemble([&] { last_->Run(node); });
}

Piece Piece::Do(std::function<void(Node&)> step) const {
  Piece longer;
  longer.last_ = std::make_shared<const Step>(Step{last_, std::move(step)});
  return longer;
}

Piece Piece::With(Pieces children) const {
  // A second With adds its children behind those of the first. Dialog relies on this to put its
  // ribbon before the caller's rows.
  return Do([children = std::move(children)](Node& node) {
    for (const Piece& child : children) child.AddTo(node);
  });
}

Piece Piece::Named(std::string name) const {
  return Do([name = std::move(name)](Node& node) { node.name = name; });
}

Piece Piece::Tagged(std::string tag) const {
  return Do([tag = std::move(tag)](Node& node) { node.tag = tag; });
}

Piece Piece::Hidden() const {
  return Do([](Node& node) { node.SetActive(false); });
}

Piece Piece::Width(float width) const {
  return Do([width](Node& node) {
    node.size.x = width;
    // Without this the layout would go on fitting the width to its content. It works only on a
    // layout that is already there, so Width comes after the call that adds it.
    if (auto* const layout = node.Get<Layout>()) layout->fitWidth = false;
  });
}

Piece Piece::Height(float height) const {
  return Do([height](Node& node) {
    node.size.y = height;
    if (auto* const layout = node.Get<Layout>()) layout->fitHeight = false;
  });
}

Piece Piece::Pivot(Vec2 pivot) const {
  return Do([pivot](Node& node) { node.pivot = pivot; });
}

Piece Piece::Scale(Vec2 scale) const {
  return Do([scale](Node& node) { node.scale = scale; });
}

Piece Piece::Rotate(float degrees) const {
  return Do([degrees](Node& node) { node.rotation = degrees; });
}

Piece Piece::Flex(float share) const {
  return Do([share](Node& node) { node.GetOrAdd<LayoutElement>().flex = share; });
}

Piece Piece::Anchor(Vec2 anchor, float x, float y) const {
  return Do([anchor, x, y](Node& node) {
    LeaveLayout(node);
    node.anchorMin = node.anchorMax = anchor;
    node.position = {x, y};
  });
}

Piece Piece::Stretch(Padding margin) const {
  // The size is negative because it counts from the parent's. Margins of 18 at both sides, 6 above
  // and 17 below, with the pivot in the middle, give a size of -36 by -23 and a position of 0 and
  // 5.5. The pivot is read here, so set it before stretching.
  return Size(-margin.Total().x, -margin.Total().y).Do([margin](Node& node) {
    LeaveLayout(node);
    node.anchorMin = kBottomLeft;
    node.anchorMax = kTopRight;
    node.position = Vec2(margin.left, margin.bottom) - margin.Total() * node.pivot;
  });
}

Piece Piece::Pad(Padding padding) const {
  return Set<Layout>([padding](Layout& layout) { layout.padding = padding; });
}

Piece Piece::Gap(float gap) const {
  // Spacing is a field of each kind of layout, hence the casts; a layout of another kind stays as
  // it is.
  return Set<Layout>([gap](Layout& layout) {
    if (auto* const stack = dynamic_cast<StackLayout*>(&layout)) stack->spacing = gap;
    if (auto* const grid = dynamic_cast<GridLayout*>(&layout)) grid->spacing = Vec2(gap);
  });
}

Piece Piece::Align(Vec2 alignment) const {
  return Set<Layout>([alignment](Layout& layout) {
    if (auto* const stack = dynamic_cast<StackLayout*>(&layout)) stack->alignment = alignment;
    if (auto* const grid = dynamic_cast<GridLayout*>(&layout)) grid->alignment = alignment;
  });
}

Piece Piece::StretchChildren() const {
  return Set<StackLayout>([](StackLayout& stack) { stack.stretchChildren = true; });
}

Piece Piece::On(std::string sprite) const {
  return Do([sprite = std::move(sprite)](Node& node) { node.GetOrAdd<Image>().sprite = sprite; });
}

Piece Piece::Tint(Color color) const {
  return Set<Graphic>([color](Graphic& graphic) { graphic.color = color; });
}

Piece Piece::Solid() const {
  return Set<Graphic>([](Graphic& graphic) { graphic.raycastTarget = true; });
}

Piece Piece::FontSize(float size) const {
  return Set<Text>([size](Text& text) {
    // Must come before the new size is stored, as it needs the old one. A caption's outline of 4
    // at size 36 becomes about 5.1 at 46.
    text.outlineWidth *= size / text.fontSize;
    text.fontSize = size;
  });
}

Piece Piece::AlignText(Vec2 alignment) const {
  return Set<Text>([alignment](Text& text) {
    // Turns 0, 0.5 and 1 into the enumerators 0, 1 and 2, so it depends on their order. The
    // vertical ones count from the top while y points up: kLeft gives 0 and 1, kTop gives 1 and 0.
    // Values in between are cut down to a whole number.
    text.align = {static_cast<HorizontalAlign>(alignment.x * 2), static_cast<VerticalAlign>(2 - alignment.y * 2)};
  });
}

Piece Piece::Shrink() const {
  return Set<Text>([](Text& text) { text.autoSize = true; });
}

Piece Piece::OnClick(Component& owner, Action action) const {
  // The owner is held by reference and must be alive whenever the piece is run, not only when it
  // is described.
  return Do(
      [&owner, action = std::move(action)](Node& node) { owner.Listen(node.GetOrAdd<Button>().onClick, action); });
}

}  // namespace yumblet::kit

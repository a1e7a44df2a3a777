#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/scene/component.h"
#include "platform/kit/theme.h"

namespace yumblet::kit {

class Piece;
using Pieces = std::vector<Piece>;

// The description of an interface node and all below it. A piece never changes: each call gives a new one that does
// one thing more, so pieces are cheap to copy and to reuse. Nothing is made until AddTo or Fill.
class Piece {
 public:
  // An empty node.
  explicit Piece(std::string name);

  // Makes the node as the parent's last child. Its components' creation hooks run when all of it stands.
  Node& AddTo(Node& parent) const;
  // Makes an existing node, such as a template's root, into this piece. A node that has a name keeps it.
  void Fill(Node& node) const;

  Piece Do(std::function<void(Node&)> step) const;
  Piece With(Pieces children) const;
  Piece Named(std::string name) const;
  Piece Tagged(std::string tag) const;
  Piece Hidden() const;

  // Size and place. In a row, column or grid the layout decides the place.
  Piece Size(float width, float height) const { return Width(width).Height(height); }
  Piece Width(float width) const;
  Piece Height(float height) const;
  Piece Pivot(Vec2 pivot) const;
  Piece Scale(Vec2 scale) const;
  Piece Rotate(float degrees) const;
  // Takes this share of the room that its siblings in a row or column leave.
  Piece Flex(float share = 1) const;
  // These three take the piece out of its parent's layout. At measures from the parent's middle.
  Piece At(float x, float y) const { return Anchor(kCenter, x, y); }
  Piece Anchor(Vec2 anchor, float x = 0, float y = 0) const;
  Piece Stretch(Padding margin = {}) const;

  // Rows, columns and grids.
  Piece Pad(Padding padding) const;
  Piece Gap(float gap) const;
  Piece Align(Vec2 alignment) const;
  Piece StretchChildren() const;
  // Puts a picture, usually a sliced one, behind the piece's content.
  Piece On(std::string sprite) const;

  // Graphics: the piece's own, or else the first below it.
  Piece Tint(Color color) const;
  // Stops touches, as a window's panel must.
  Piece Solid() const;
  Piece FontSize(float size) const;
  Piece AlignText(Vec2 alignment) const;
  // Lets a text shrink to fit the size that the piece was given.
  Piece Shrink() const;

  // Makes the piece a button if it is none. The owner keeps the subscription, so the action may capture it.
  Piece OnClick(Component& owner, Action action) const;
  template <class Owner>
  Piece Reports(Owner& owner, std::string btnName) const {
    return OnClick(owner, [&owner, btnName = std::move(btnName)] { owner.OnButtonClick(btnName); });
  }

  template <class T, class... Args>
  Piece Add(Args... args) const {
    return Do([args...](Node& node) { node.Add<T>(args...); });
  }

  // Sets fields of the piece's own T, or else of the first below it.
  template <class T, class Setter>
  Piece Set(Setter set) const {
    return Do([set](Node& node) { set(Part<T>(node)); });
  }

  // Points the reference at the piece's node or at such a T. With a name, it looks from the node of that name down.
  template <class T>
  Piece Bind(Ref<T>& ref, std::string from = {}) const {
    return Do([&ref, from](Node& node) { ref = Part<T>(from.empty() ? node : *Ref<Node>(node.Find(from))); });
  }
  template <class T>
  Piece Append(std::vector<Ref<T>>& refs) const {
    return Do([&refs](Node& node) { refs.emplace_back(Part<T>(node)); });
  }

 private:
  struct Step;

  template <class T>
  static T& Part(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return *Ref<T>(node.GetInChildren<T>());
    }
  }

  Piece() = default;

  std::shared_ptr<const Step> last_;
};

}  // namespace yumblet::kit

/*
 * Records where the node has been and draws a ribbon through those marks. LateUpdate drops expired
 * marks from the front and adds new ones at the back, so the deque runs from oldest to newest,
 * which Draw relies on to join neighbours.
 */
#include "engine/render/trail.h"

#include <array>

#include "engine/render/draw_list.h"

namespace yumblet {
namespace {

constexpr float kMarkSpacing = 0.04F;

}  // namespace

void Trail::LateUpdate() {
  while (!marks_.empty() && Time::Now() - marks_.front().time >= lifetime) marks_.pop_front();
  const Vec2 head = GetNode().WorldPosition();
  if (emitting && (marks_.empty() || glm::distance(marks_.back().position, head) > kMarkSpacing)) {
    marks_.push_back({head, Time::Now()});
  }
}

void Trail::Draw(DrawList& list, const Brush& brush, const Rect& /*rect*/) {
  if (marks_.size() < 2 || !sprite_) return;
  Brush world = brush;
  // Marks are world positions, so the node's own transform is taken out again.
  world.transform = brush.transform * GetNode().WorldTransform().Inverse();

  // The two corners across the ribbon at one mark.
  const auto across = [this](size_t i) {
    // The direction runs from the mark before to the mark after; an end mark stands in for its
    // missing neighbour.
    const Vec2 along = Normalized(marks_[std::min(i + 1, marks_.size() - 1)].position - marks_[i ? i - 1 : 0].position);
    // At a lifetime of 0.3, a mark 0.1 seconds old keeps two thirds of its width and opacity.
    const float strength = 1 - static_cast<float>(Time::Now() - marks_[i].time) / lifetime;
    const Vec2 side = Vec2(-along.y, along.x) * width * strength / 2.F;
    const Color tint = kWhite.WithAlpha(strength);
    return std::array{Vertex{marks_[i].position + side, sprite_->uv.At({0.5F, 0}), tint},
                      Vertex{marks_[i].position - side, sprite_->uv.At({0.5F, 1}), tint}};
  };
  for (size_t i = 1; i < marks_.size(); ++i) {
    const auto [behind, ahead] = std::pair(across(i - 1), across(i));
    list.AddConvex(world, sprite_->texture, std::array{behind[0], behind[1], ahead[1], ahead[0]});
  }
}

}  // namespace yumblet

#include "game/ui/tooltip_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

constexpr float kBalloonSeconds = 0.3F;
// The room that the balloon keeps from the screen's edge, and its arrow from its corners.
constexpr float kScreenMargin = 6;
constexpr float kCornerMargin = 35;

constexpr int kPooledTexts = 5;
constexpr float kTextDrift = 35;
// Texts at the middle of the view are stacked downwards, in pixels.
constexpr float kStackTop = 50;
constexpr float kStackStep = 30;

struct Side {
  // The arrow's anchor, which is also the balloon's pivot.
  Vec2 anchor;
  Vec2 arrowPosition;
  float arrowAngle;
  // From the point to the balloon.
  Vec2 away;
  // In pixels.
  Vec2 shift;
};

// In the order of TooltipArrow, from TOP on.
// clang-format off
constexpr std::array<Side, 12> kSides{{
    {{0.5F, 1}, {  0, -11}, 180, { 0, -1}, {  0,   0}},
    {{0,    1}, { 46, -11}, 180, { 0, -1}, {-35,   0}},
    {{1,    1}, {-46, -11}, 180, { 0, -1}, { 35,   0}},
    {{0.5F, 0}, {  0,  11},   0, { 0,  1}, {  0,   0}},
    {{0,    0}, { 46,  11},   0, { 0,  1}, {-35,   0}},
    {{1,    0}, {-46,  11},   0, { 0,  1}, { 35,   0}},
    {{0, 0.5F}, { 11,   0}, -90, { 1,  0}, {  0,   0}},
    {{0,    1}, { 11, -35}, -90, { 1,  0}, {  0,  24}},
    {{0,    0}, { 11,  35}, -90, { 1,  0}, {  0, -24}},
    {{1, 0.5F}, {-11,   0},  90, {-1,  0}, {  0,   0}},
    {{1,    1}, {-11, -35},  90, {-1,  0}, {  0,  24}},
    {{1,    0}, {-11,  35},  90, {-1,  0}, {  0, -24}},
}};
// clang-format on

Vec2 ToScreen(Vec2 position, bool isWorldPosition) {
  if (!isWorldPosition) return position;
  const Camera* const camera = Camera::Main();
  return camera ? camera->WorldToScreen(position) : Vec2(0);
}

// The shortest move that brings the rectangle inside the screen's margin.
Vec2 PushOntoScreen(const Rect& rect, Vec2 margin) {
  return glm::max(margin - rect.min, Vec2(0)) - glm::max(rect.max - (Screen::size - margin), Vec2(0));
}

// The shortest vertical move that keeps a text clear of titles and prices all the way that it drifts. A text stands
// where it was asked to when there is no such way.
float TextClearance(const Rect& rect, float drift) {
  const Rect path = rect.Union({rect.min + Vec2(0, drift), rect.max + Vec2(0, drift)});
  return Utilities::ShortestClearingMove(path, Utilities::KeptClear(KeepClear::Kind::Words)).value_or(0);
}

void ShowLine(Text& line, std::string text) {
  line.GetNode().SetActive(!text.empty());
  line.text = std::move(text);
}

}  // namespace

void TooltipManager::Awake() {
  const Core& core = Core::Instance();
  textPool_ = Node::Create("Got Something Text Pool", core.templatesContainer.Get())
                  .Add<Pool>("Got Something Text Info", BuildFloatingText, kPooledTexts);

  Node& balloon = Node::Create("Tooltip Widget", core.topLayerCanvas->Parent(), BuildTooltipWidget);
  balloon.SetAsFirstSibling();
  balloon.SetActive(false);
  tooltipWidget_ = balloon;
  tooltipArrow_ = balloon.Child("Tooltip Arrow");
  tooltipTitle_ = balloon.Child("Tooltip Title Text").Get<Text>();
  tooltipDescription_ = balloon.Child("Tooltip Text").Get<Text>();
}

TooltipArrow TooltipManager::ChooseArrow(Vec2 screenPosition) {
  using enum TooltipArrow;
  const Vec2 at = screenPosition / Screen::size;
  if (at.x < 0.2F) return at.y >= 0.8F ? TOP_LEFT : at.y > 0.2F ? LEFT : BOTTOM_LEFT;
  if (at.x > 0.8F) return at.y >= 0.8F ? TOP_RIGHT : at.y > 0.2F ? RIGHT : BOTTOM_RIGHT;
  return at.y > 0.5F ? TOP : BOTTOM;
}

void TooltipManager::ShowTooltip(std::string title, std::string desc, Vec2 position, bool isWorldPosition,
                                 TooltipArrow tooltipArrow, float width, float tooltipOffset, float tooltipDuration) {
  if (std::exchange(blockTooltipOnce, false)) return;

  Node& balloon = *tooltipWidget_;
  Animate(balloon).Kill();
  ShowLine(*tooltipTitle_, std::move(title));
  ShowLine(*tooltipDescription_, std::move(desc));
  balloon.size.x = width;
  balloon.scale = Vec2(1);
  balloon.SetActive(true);
  RebuildLayout(balloon);

  const Vec2 point = ToScreen(position, isWorldPosition);
  PlaceBalloon(point, tooltipArrow == TooltipArrow::AUTO ? ChooseArrow(point) : tooltipArrow, tooltipOffset);

  balloon.scale = Vec2(0);
  Animate(balloon).Scale(1, kBalloonSeconds).SetEase(Ease::OutBack);
  if (tooltipDuration <= 0) return;
  Animate(balloon).Scale(0, kBalloonSeconds).SetDelay(tooltipDuration).OnComplete([this] { HideTooltipImmediately(); });
}

void TooltipManager::PlaceBalloon(Vec2 point, TooltipArrow side, float offset) {
  const Side& placement = kSides.at(static_cast<size_t>(side) - 1);
  Node& balloon = *tooltipWidget_;
  Node& arrow = *tooltipArrow_;
  arrow.anchorMin = arrow.anchorMax = balloon.pivot = placement.anchor;
  arrow.position = placement.arrowPosition;
  arrow.rotation = placement.arrowAngle;
  balloon.SetWorldPosition(point + placement.away * offset * CanvasScale() + placement.shift);

  // A balloon that would leave the screen moves back in, while its arrow stays on the point as far as its edge allows.
  const Vec2 push = PushOntoScreen(balloon.WorldRect(), kScreenMargin * CanvasScale()) / CanvasScale();
  balloon.position += push;
  const int along = placement.away.x == 0 ? 0 : 1;
  const Rect edges = balloon.LocalRect();
  const float corner = std::min(kCornerMargin, edges.Size()[along] / 2);
  arrow.position[along] =
      glm::clamp(arrow.position[along] - push[along], edges.min[along] + corner, edges.max[along] - corner);
}

void TooltipManager::HideTooltipImmediately() {
  if (!tooltipWidget_) return;
  tooltipWidget_->SetActive(false);
  tooltipWidget_->scale = Vec2(0);
}

void TooltipManager::ShowGotSomethingText(std::string text, Vec2 position, bool isWorldPosition, Color color,
                                          int fontSize, float duration) {
  Vec2 point = ToScreen(position, isWorldPosition);
  if (const Camera* const camera = Camera::Main(); camera && position == camera->GetNode().WorldPosition()) {
    point.y += kStackTop - kStackStep * static_cast<float>(totalGotSomethingTextVisible_);
  }

  Node& node = textPool_->Take(point);
  Text& label = *node.Get<Text>();
  label.text = std::move(text);
  label.fontSize = static_cast<float>(fontSize);
  label.color = color == kClear ? kWhite : color;
  RebuildLayout(node);
  point += PushOntoScreen(node.WorldRect(), Vec2(0));
  node.SetWorldPosition(point);

  const float drift = (point.y / Screen::size.y > 0.9F ? -kTextDrift : kTextDrift) * CanvasScale().y;
  point.y += TextClearance(node.WorldRect(), drift);
  node.SetWorldPosition(point);
  ++totalGotSomethingTextVisible_;
  Animate(node).MoveY(point.y + drift, duration).SetEase(Ease::OutExpo).Unscaled().OnComplete([this, &node] {
    node.SetActive(false);
    --totalGotSomethingTextVisible_;
  });
}

Vec2 TooltipManager::CanvasScale() const { return tooltipWidget_->Parent()->scale; }

}  // namespace yumblet

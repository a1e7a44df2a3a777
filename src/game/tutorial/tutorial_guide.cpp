#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/audio/sound.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/data/tutorial_data.h"
#include "game/garden/alien/alien_controller.h"
#include "game/monsters/monster.h"
#include "game/tutorial/steering_lane.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

// Places are in world units from the middle of the view.
constexpr float kGuideX = -2.5F;
constexpr float kLeftEdgeX = -3.6F;
constexpr float kBubbleX = 1;
constexpr float kBubbleRise = 0.7F;
// The guide's craft, from its dome to its beam, in world units.
constexpr Vec2 kGuideSize{2.1F, 1.9F};
// A button bigger than this share of the screen is a backdrop that takes taps, not one to keep clear of.
constexpr float kLargestButtonShare = 0.5F;
// From this height up the guide is out of sight, and keeps silent.
constexpr float kSilentHeight = 50;

constexpr float kFlightSeconds = 0.5F;
constexpr float kGrowSeconds = 0.3F;
constexpr float kShrinkSeconds = 0.2F;
// The bubble's scale when one line follows another.
constexpr float kNextLineScale = 0.6F;
constexpr int kTalkingSounds = 6;

// Takes a node that lies outside the scene along when the scene ends.
class SceneTie : public Component {
 public:
  explicit SceneTie(Node& tied) : tied_(tied) {}

 private:
  void OnDestroy() override {
    if (tied_) tied_->Destroy();
  }

  Ref<Node> tied_;
};

// The guide flies on a stage in world units that lies on the bubble's canvas. There no button hides it, and it stays
// beside its bubble however the camera moves.
Node& BuildStage(const Node& bubble) {
  Node& stage = Node::Create("Guide Stage", bubble.Parent());
  stage.scale = Vec2(kUnitsPerWorldUnit);
  stage.SetSiblingIndex(bubble.SiblingIndex());
  Node::Create("Guide Tie").Add<SceneTie>(stage);
  return stage;
}

// On the screen, the buttons that neither the guide nor its bubble may hide, and the claw's lane.
std::vector<Rect> NeverHidden() {
  std::vector<Rect> kept;
  if (const std::optional<Rect> lane = SteeringLaneOnScreen()) kept.push_back(*lane);
  for (Button* const button : Scenes::FindAllOfType<Button>()) {
    Node& node = button->GetNode();
    if (!node.IsActiveInHierarchy()) continue;
    Rect rect = ScreenTransformOf(node).Bounds(node.LocalRect());
    if (rect.Size().x * rect.Size().y >= kLargestButtonShare * Screen::size.x * Screen::size.y) continue;
    // A caption may hang below its button, as SETTINGS does. One that no layout sizes takes the room that it needs.
    for (Text* const caption : node.GetAllInChildren<Text>()) {
      const Node& label = caption->GetNode();
      if (!label.IsActiveInHierarchy()) continue;
      Rect local = label.LocalRect();
      if (local.Size().x <= 0 || local.Size().y <= 0) {
        local = Rect::Around(local.Center(), caption->PreferredSize(std::numeric_limits<float>::infinity()));
      }
      rect = rect.Union(ScreenTransformOf(label).Bounds(local));
    }
    kept.push_back(rect);
  }
  return kept;
}

// On the screen, the monsters that the guide may not hide either.
std::vector<Rect> MonstersInSight() {
  std::vector<Rect> kept;
  const Camera* const camera = Camera::Main();
  if (!camera) return kept;
  for (Monster* const monster : Scenes::FindAllOfType<Monster>()) {
    for (const SpriteRenderer* const picture : monster->GetNode().GetAllInChildren<SpriteRenderer>()) {
      if (picture->IsRunning()) kept.push_back(camera->WorldToScreenTransform().Bounds(picture->Bounds()));
    }
  }
  return kept;
}

Rect Raised(const Rect& rect, float by) { return {rect.min + Vec2(0, by), rect.max + Vec2(0, by)}; }

// How far the guide and its bubble go that way, in screen pixels, until the guide covers no button, no monster and not
// the claw's lane, and the bubble no button, not the lane and, if `spareMonsters`, no monster. None when the screen has
// no such place that way.
std::optional<float> ClearingMoveOfGuide(const Rect& craft, const Rect& bubble, float direction, bool spareMonsters) {
  const std::vector<Rect> buttons = NeverHidden();
  std::vector<Rect> all = MonstersInSight();
  all.insert(all.end(), buttons.begin(), buttons.end());
  const std::vector<Rect>& underBubble = spareMonsters ? all : buttons;
  float move = 0;
  for (size_t step = 0; step <= all.size(); ++step) {
    const std::optional<float> forCraft = Utilities::ClearingMoveAmong(Raised(craft, move), direction, all);
    if (!forCraft) return std::nullopt;
    move += *forCraft;
    const std::optional<float> forBubble = Utilities::ClearingMoveAmong(Raised(bubble, move), direction, underBubble);
    if (!forBubble) return std::nullopt;
    if (*forBubble == 0) return move;
    move += *forBubble;
  }
  return std::nullopt;
}

// How far up or down from its height in the script the guide goes, in world units, to keep those in sight.
float GuideClearance(const Node& stage, const Node& bubble, float height) {
  const Transform toScreen = ScreenTransformOf(stage);
  if (height >= kSilentHeight || toScreen.yAxis.y <= 0) return 0;
  const Rect craft = toScreen.Bounds(Rect::Around({kGuideX, height}, kGuideSize));
  const Vec2 bubbleAt = Vec2(kBubbleX, height + kBubbleRise) * kUnitsPerWorldUnit;
  const Rect bubbleLocal = bubble.LocalRect();
  const Rect speech =
      ScreenTransformOf(*bubble.Parent()).Bounds({bubbleAt + bubbleLocal.min, bubbleAt + bubbleLocal.max});
  // The bubble may lie over a monster only where there is no other place.
  for (const bool spareMonsters : {true, false}) {
    const std::optional<float> up = ClearingMoveOfGuide(craft, speech, 1, spareMonsters);
    const std::optional<float> down = ClearingMoveOfGuide(craft, speech, -1, spareMonsters);
    if (up && down) return (std::abs(*up) <= std::abs(*down) ? *up : *down) / toScreen.yAxis.y;
    if (up || down) return up.value_or(down.value_or(0)) / toScreen.yAxis.y;
  }
  return 0;
}

}  // namespace

void TutorialManager::InitResources() {
  if (!tutorialBubble) {
    tutorialBubble = Templates::Instantiate("Tutorial Bubble Text", Core::Instance().overlayCanvas.Get());
    tutorialBubble->scale = Vec2(0);
    tutorialBubbleText = tutorialBubble->Child("Monologue Text").Get<Text>();
    infoText = tutorialBubble->Child("Info Text");
  }
  InitializeHand();
  if (!alienController && !isLoadingGuide_) LoadGuide();
}

void TutorialManager::LoadGuide() {
  isLoadingGuide_ = true;
  InstantiateAsync("alien", nullptr, [this](Node& guide) {
    isLoadingGuide_ = false;
    alienController = guide.Get<AlienController>();
    guide.SetParent(&BuildStage(*tutorialBubble));
    guide.position = AlienController::kParkPosition;
  });
}

void TutorialManager::BringGuideIn(const TutorialDataRow& step) {
  Node& guide = alienController->GetNode();
  Animate(guide).Kill();
  guide.SetActive(true);
  const float height = step._YPosition + GuideClearance(*guide.Parent(), *tutorialBubble, step._YPosition);
  Tween& flight = Animate(guide).LocalMove({kGuideX, height}, kFlightSeconds).Unscaled();
  if (step._YPosition < kSilentHeight) flight.OnComplete([this] { PlayTalkingSound(); });

  const bool isArriving = guide.position.x < kLeftEdgeX;
  tutorialBubbleText->text = step._Text;
  Animate(tutorialBubble).Kill();
  tutorialBubble->position = Vec2(kBubbleX, height + kBubbleRise) * kUnitsPerWorldUnit;
  tutorialBubble->scale = Vec2(isArriving ? 0 : kNextLineScale);
  bubbleTween_ = Animate(tutorialBubble)
                     .Scale(1, kGrowSeconds)
                     .SetDelay(isArriving ? kFlightSeconds : 0)
                     .SetEase(Ease::OutBack)
                     .Unscaled();
}

void TutorialManager::SendGuideAway() {
  Node& guide = alienController->GetNode();
  Animate(guide).Kill();
  Animate(guide).LocalMove(AlienController::kParkPosition, kFlightSeconds).Unscaled().OnComplete([&guide] {
    guide.SetActive(false);
  });
  Animate(tutorialBubble).Kill();
  Animate(tutorialBubble).Scale(0, kShrinkSeconds).Unscaled();
}

void TutorialManager::PlayTalkingSound() {
  Sound::Play(fmt::format("alien_talking_{}", ++lastTalkingSoundIdx_));
  lastTalkingSoundIdx_ %= kTalkingSounds;
}

}  // namespace yumblet

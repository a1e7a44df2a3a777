#include "engine/assets/sprite.h"
#include "engine/audio/sound.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/data/tutorial_data.h"
#include "game/garden/alien/alien_controller.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

// Places are in world units from the middle of the view.
constexpr float kGuideX = -2.5F;
constexpr float kLeftEdgeX = -3.6F;
constexpr float kBubbleX = 1;
constexpr float kBubbleRise = 0.7F;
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
  Tween& flight = Animate(guide).LocalMove({kGuideX, step._YPosition}, kFlightSeconds).Unscaled();
  if (step._YPosition < kSilentHeight) flight.OnComplete([this] { PlayTalkingSound(); });

  const bool isArriving = guide.position.x < kLeftEdgeX;
  tutorialBubbleText->text = step._Text;
  Animate(tutorialBubble).Kill();
  tutorialBubble->position = Vec2(kBubbleX, step._YPosition + kBubbleRise) * kUnitsPerWorldUnit;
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

#include "game/economy/currency_manager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/game_time.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/currency_panel_controller.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/window_manager.h"
#include "platform/kit/keep_clear.h"

namespace yumblet {
namespace {

constexpr int kMaxIcons = 5;
constexpr int kIconSide = 100;
constexpr float kIconScale = 0.5F;
constexpr float kScatter = 30;
// In seconds. The icons of a burst arrive one after the other, within kFlightSpread.
constexpr float kBurstTime = 0.3F;
constexpr float kFlightTime = 0.6F;
constexpr float kFlightSpread = 0.5F;
constexpr float kSlideTime = 0.5F;

// Temporary panels stack downwards from here, measured from the top left corner.
constexpr Vec2 kFirstSlot{10, -135};
constexpr float kSlotHeight = 80;
constexpr int kGainSlideDistance = 500;
constexpr int kCostSlideDistance = 200;

constexpr Color kGainColor{0, 1, 0};
constexpr Color kCostColor{1, 0, 0};

// How fast a temporary panel makes way, as the share of the way left that it goes in a second.
constexpr float kMakeWayRate = 12;

// Keeps a temporary panel at its slot, or as far below it as it takes to cover nothing that must stay readable, such
// as the title of a window that opens after it.
class MakesWay : public Component {
 public:
  explicit MakesWay(float slotY) : slotY_(slotY) {}

 private:
  void LateUpdate() override {
    Node& node = GetNode();
    PanelController& slide = *node.Get<PanelController>();
    const Transform toScreen = ScreenTransformOf(node);
    const float scale = toScreen.yAxis.y;
    if (scale <= 0) return;
    // Where the panel would rest at its slot, on the screen.
    const Vec2 toRest =
        slide.InitialWorldPosition() - node.WorldPosition() + Vec2(0, (slotY_ - slide.initialPosition.y) * scale);
    const Rect rect = toScreen.Bounds(node.LocalRect());
    const Rect atSlot{rect.min + toRest, rect.max + toRest};
    // Clear of the windows if there is room, else at least of their words and balances.
    std::optional<float> move = Utilities::ClearingMove(atSlot, -1, KeepClear::Kind::Area, &node);
    if (!move) move = Utilities::ClearingMove(atSlot, -1, KeepClear::Kind::Panel, &node);
    const float target = slotY_ + move.value_or(0) / scale;
    const float share = std::min(1.F, kMakeWayRate * Time::Delta(TimeBase::Unscaled));
    const float y = slide.initialPosition.y + (target - slide.initialPosition.y) * share;
    // The slide moves the panel sideways only, so its height is the panel's own to set.
    node.position.y = slide.initialPosition.y = y;
  }

  float slotY_;
};

// Both managers share the slots. A panel that has gone leaves its slot free.
int TakeSlot(Node& panel) {
  static std::vector<Ref<Node>> temporaryPanels;
  const size_t slot = std::ranges::find(temporaryPanels, nullptr) - temporaryPanels.begin();
  if (slot == temporaryPanels.size()) temporaryPanels.emplace_back();
  temporaryPanels[slot] = panel;
  return static_cast<int>(slot);
}

}  // namespace

CurrencyManager::CurrencyManager(int totalSubTypes, std::string templateName)
    : templateName_(std::move(templateName)), panels_(totalSubTypes) {}

void CurrencyManager::Awake() {
  Node& pool = Core::Instance().templatesContainer->AddChild(templateName_ + " Pool");
  imagePool_ = pool.Add<Pool>(templateName_ + " Img", [](Node& icon) { icon.Add<Image>(); }, 1);
}

void CurrencyManager::RegisterPanel(CurrencyPanelController& panel) {
  auto& panels = panels_.at(panel.subTypeIdx);
  std::erase_if(panels, [&panel](const auto& other) { return !other || other == &panel; });
  panels.emplace_back(panel);
}

CurrencyPanelController* CurrencyManager::LastPanel(int subTypeIdx) {
  auto& panels = panels_.at(subTypeIdx);
  std::erase_if(panels, [](const auto& panel) { return !panel || panel->GetNode().IsDestroyed(); });
  return panels.empty() ? nullptr : panels.back().Get();
}

void CurrencyManager::AddAnim(int amount, Vec2 fromPosition, bool isWorldPosition, int subTypeIdx,
                              const std::string& icon) {
  if (amount < 1) return;
  const Camera* const camera = Camera::Main();
  if (camera && isWorldPosition && fromPosition == Vec2(0)) fromPosition = camera->GetNode().WorldPosition();

  CurrencyPanelController& panel = SummonPanel(subTypeIdx);
  Core::Instance().tooltipManager->ShowGotSomethingText(fmt::format("+{}", amount), fromPosition, isWorldPosition,
                                                        kGainColor);
  Vec2 start = fromPosition;
  if (isWorldPosition) start = camera ? camera->WorldToScreen(fromPosition) : Vec2(0);
  const int count = std::min(amount, kMaxIcons);
  for (int i = 0; i < count; ++i) {
    FlyIcon(icon, start, kFlightTime + kFlightSpread * static_cast<float>(i) / static_cast<float>(count), panel);
  }
}

void CurrencyManager::SubtractAnim(int amount, int subTypeIdx) {
  if (amount < 1) return;
  CurrencyPanelController* panel = UncoveredPanel(subTypeIdx);
  if (!panel) panel = &MakeTemporaryPanel(subTypeIdx, kCostSlideDistance);
  panel->BeginAnimation();
  panel->Invoke(RealSeconds(panel->IsSliding() ? kSlideTime : 0), [panel, amount] {
    panel->UpdateValue();
    Core::Instance().tooltipManager->ShowGotSomethingText(fmt::format("-{}", amount), panel->RestingScreenPosition(),
                                                          false, kCostColor);
  });
}

CurrencyPanelController& CurrencyManager::SummonPanel(int subTypeIdx) {
  CurrencyPanelController* panel = UncoveredPanel(subTypeIdx);
  if (!panel) {
    panel = &MakeTemporaryPanel(subTypeIdx, kGainSlideDistance);
    RegisterPanel(*panel);
  }
  panel->BeginAnimation();
  return *panel;
}

CurrencyPanelController* CurrencyManager::UncoveredPanel(int subTypeIdx) {
  CurrencyPanelController* const panel = LastPanel(subTypeIdx);
  const bool isWindowOpen = Core::Instance().windowManager->currentActiveWindow() != nullptr;
  const bool isInSight = panel && panel->GetNode().IsActiveInHierarchy() && (panel->isAboveBlackBG || !isWindowOpen);
  return isInSight ? panel : nullptr;
}

CurrencyPanelController& CurrencyManager::MakeTemporaryPanel(int subTypeIdx, int slideDistance) {
  Node& node = Templates::Instantiate(templateName_, Core::Instance().topLayerCanvas.Get());
  node.SetAsFirstSibling();
  node.anchorMin = node.anchorMax = {0, 1};
  node.position = kFirstSlot + node.size * Vec2(0.5F, -0.5F);
  node.position.y -= kSlotHeight * static_cast<float>(TakeSlot(node));
  node.Add<PanelController>(Direction::Left, slideDistance).TweenIn();
  node.Add<MakesWay>(node.position.y);
  node.Add<KeepClear>(KeepClear::Kind::Panel);

  auto& panel = *node.Get<CurrencyPanelController>();
  panel.isTemporaryPanel = panel.isAboveBlackBG = true;
  panel.subTypeIdx = subTypeIdx;
  panel.UpdateValueToActualTotalValue();
  return panel;
}

void CurrencyManager::FlyIcon(const std::string& icon, Vec2 start, float seconds, CurrencyPanelController& panel) {
  Node& node = imagePool_->Take(start);
  Utilities::SetSpriteFitted(*node.Get<Image>(), icon, kIconSide);
  node.rotation = Random().Range(0.F, 360.F);
  node.scale = Vec2(0);
  const Vec2 scatter{Random().Range(-kScatter, kScatter), Random().Range(-kScatter, kScatter)};
  Animate(node).Scale(kIconScale, kBurstTime);
  Animate(node).Move(start + scatter, kBurstTime);

  panel.OnTweenImgStart();
  const auto arrive = [this, &node, panel = Ref(panel), sound = ArrivalSound(panel.subTypeIdx)] {
    // The burst runs on game time, so in a paused game it may not have ended.
    Animate(node).Kill();
    node.SetActive(false);
    if (panel) panel->OnTweenImgComplete();
    Sound::Play(sound);
  };
  // A temporary panel may make way for a window meanwhile: the icon follows it there.
  const auto from = std::make_shared<std::optional<Vec2>>();
  const auto fly = [&node, from, panel = Ref(panel), end = panel.RestingScreenPosition()](float done) mutable {
    if (!*from) *from = node.WorldPosition();
    if (panel) end = panel->RestingScreenPosition();
    node.SetWorldPosition(glm::mix(**from, end, done));
  };
  Tween& flight = Animate(node).Value(0, 1, seconds, fly);
  flight.SetDelay(kBurstTime).SetEase(Ease::InQuart).Unscaled().OnComplete(arrive);
}

const char* CurrencyManager::ArrivalSound(int subTypeIdx) const {
  if (subTypeIdx == 1) return "collect_gem";
  return subTypeIdx == 0 && panels_.size() > 1 ? "collect_gold" : "collect_other";
}

}  // namespace yumblet

/*
 * Counts taps on an invisible box and, at the tenth, puts a report on the interface into a sheet
 * at the centre of the camera's view. OnFingerTapped gathers the report, shows it, logs it, makes
 * the safe area panels work themselves out again and at last uploads the log. That order matters:
 * the report describes the layout before the panels are updated, and it is logged before the
 * upload so that the upload can contain it. AddDebugTapArea builds the box together with its
 * hidden sheet.
 */
#include "game/services/debug_tap_area.h"

#include "engine/canvas/canvas.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/services/debug_panel_controller.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

// The area's node and the ray's mask both use this layer, so a tap on a collider of another layer
// is not counted.
constexpr int kLayer = 4;
constexpr int kTapsNeeded = 10;
constexpr int kTextSortingOrder = 2000;

std::string Plain(bool flag) { return flag ? "True" : "False"; }

std::string Plain(Vec2 vector) { return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y); }

// These two give nothing for a missing node.
std::string IsShown(const Node* node) { return node ? Plain(node->IsActiveInHierarchy()) : ""; }

std::string RootName(Node* node) { return node ? node->Root().name : ""; }

// Gives a node's layout as values without labels, parted by "|". Their order is position, upper
// and lower anchor, origin within the parent's rectangle, upper and lower offset, pivot, world
// position, rectangle, heading, rotation, size, and the heading turned by 90.
std::string Placement(const Node& node) {
  const Rect rect = node.LocalRect();
  // The lower corner lies a pivot's share of the size below the position: position 10, size 100
  // and pivot 0.5 give -40, and adding the size gives the upper corner, 60.
  const Vec2 offsetMin = node.position - node.size * node.pivot;
  const float rotation = node.WorldRotation();
  return fmt::format(
      "{}|{}|{}|{}|{}|{}|{}|{}|{} to {}|{}|{}|{}|{}", Plain(node.position), Plain(node.anchorMax),
      Plain(node.anchorMin), Plain(node.TransformIn(node.Parent() ? node.Parent()->LocalRect() : Rect()).origin),
      Plain(offsetMin + node.size), Plain(offsetMin), Plain(node.pivot), Plain(node.WorldPosition()), Plain(rect.min),
      Plain(rect.max), Plain(Heading(rotation)), rotation, Plain(node.size), Plain(Heading(rotation + 90)));
}

// The overlay and both windows may be missing, for instance when a window is not open. Each line
// copes with that by writing an empty value, or 0 for the number of children, so the report keeps
// the same lines in the same order.
std::string Diagnostics() {
  Node* const overlay = Core::Instance().overlayCanvas.Get();
  Node* const info = Scenes::Find("WInfo");
  Node* const caught = Scenes::Find("WMonsterCaught");
  std::string text;
  const auto add = [&text](std::string_view label, const auto& value) {
    text += fmt::format("{}: {}\n", label, value);
  };
  add("gameReInitialized", Plain(Core::gameReInitialized));
  add("OverlayCanvas is null", Plain(overlay == nullptr));
  add("OverlayCanvas active in hierarchy", IsShown(overlay));
  add("OverlayCanvas active self", overlay ? Plain(overlay->IsActive()) : "");
  add("OverlayCanvas root name", RootName(overlay));
  add("WInfo activeInHierarchy?", IsShown(info));
  add("WInfo root", RootName(info));
  add("WMonsterCaught activeInHierarchy?", IsShown(caught));
  add("WMonsterCaught root", RootName(caught));
  add("OverlayCanvas number of children", overlay ? overlay->Children().size() : 0);
  add("Screen Res", fmt::format("{} : {}", Screen::size.x, Screen::size.y));
  // The first placement is that of the overlay node itself, the next one that of the root above
  // it.
  add("OverlayCanvas SafeAreaPanel", overlay ? Placement(*overlay) : "");
  add("OverlayCanvas", overlay ? Placement(overlay->Root()) : "");
  return text;
}

void ApplySafeAreaWithin(Node* node) {
  if (auto* const panel = node ? node->GetInChildren<SafeAreaPanel>() : nullptr) panel->ForceUpdateSafeArea();
}

}  // namespace

void DebugTapArea::Awake() {
  ListenWhileRunning(Touch::OnFingerTap, [this](const Finger& finger) { OnFingerTapped(finger); });
}

void DebugTapArea::OnFingerTapped(const Finger& finger) {
  // The ray has no length, so it tests just the point under the finger. A miss ends the condition
  // before tapCount grows, so only hits count. The test is for exactly ten: the eleventh tap and
  // later ones do nothing.
  if (!Physics::Raycast(finger.WorldPosition(), {0, -1}, 0, MaskOf(kLayer)) || ++tapCount != kTapsNeeded) return;
  debugText->text = Diagnostics();
  // The text sits directly in the sheet, so its parent is the node that was built hidden. Putting
  // another node between them would show and move the wrong one.
  Node& sheet = *debugText->GetNode().Parent();
  sheet.SetActive(true);
  sheet.SetWorldPosition(Camera::Main()->View().Center());
  // On the main thread GlobalLogHandler appends this to the panel's log at once, in time for the
  // upload below.
  Log::Info("{}", debugText->text);

  const Core& core = Core::Instance();
  ApplySafeAreaWithin(Scenes::FindWithTag("UICanvas"));
  ApplySafeAreaWithin(core.overlayCanvas.Get());
  core.debugPanelController->LogAllDebugTextToServer();
}

DebugTapArea& AddDebugTapArea(Node& parent, Vec2 at, Vec2 size) {
  using namespace kit;
  const auto build = [at, size](Node& node) {
    node.position = at;
    node.layer = kLayer;
    node.Add<Collider>(Shape::Box(size)).isTrigger = true;
    // The component is added in the middle of the expression so that the paragraph can be bound to
    // its debugText. The sheet has a world canvas of its own with a high sorting order, as it
    // hangs under a scene node and not in the interface.
    Column({Paragraph().FontSize(18).Tint(kCream).AlignText(kTopLeft).Bind(node.Add<DebugTapArea>().debugText)})
        .Named("Diagnostics")
        .On("panel_dark")
        .Width(520)
        .Pad(Padding::All(24))
        .Add<Canvas>(kTextSortingOrder, CanvasMode::World)
        .Hidden()
        .AddTo(node);
  };
  return *Node::Create("Debug Tap Area", &parent, build).Get<DebugTapArea>();
}

}  // namespace yumblet

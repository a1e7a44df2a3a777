#include "game/ui/window_manager.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/touch_router.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "game/core/core.h"
#include "game/ui/dialogs/w_confirmation.h"
#include "game/ui/dialogs/w_info.h"
#include "platform/crash_reporter.h"
#include "platform/kit/kit.h"
#include "platform/services.h"

namespace yumblet {
namespace {

constexpr Color kDimColor = kBlack.WithAlpha(0.8F);
// It reaches this far beyond the safe area, under any notch.
constexpr float kDimOverhang = 260;

Node& CanvasFor(bool isOnTopLayer) {
  return isOnTopLayer ? *Core::Instance().topLayerCanvas : *Core::Instance().overlayCanvas;
}

}  // namespace

void WindowManager::Awake() {
  blackBG_ = kit::Wash(kDimColor)
                 .Named("Black BG")
                 .Stretch(Padding::All(-kDimOverhang))
                 .Solid()
                 .Hidden()
                 .AddTo(CanvasFor(false));
  Listen(Touch::OnFingerTap, [this](const Finger& finger) {
    // A tap on the dim closes the window above it, unless it lands on a part of the window that takes no touch, such
    // as the title's ribbon.
    if (activeController_ && blackBG_ == HitTest(finger.screenPosition) &&
        !IsDrawnAt(activeController_->GetNode(), finger.screenPosition)) {
      CloseForPlayer();
    }
  });
}

void WindowManager::Update() {
  if (Input::BackPressed()) CloseForPlayer();
}

void WindowManager::CloseForPlayer() {
  // The dim that was raised for a window on its way belongs to that one, not to the window below.
  if (!activeController_ || windowsOnTheWay_ > 0 || Core::Instance().blockInput.Count() > 0) return;
  if (activeController_->closableByPressingBack && !activeController_->IsTweening()) CloseActiveWindow();
}

void WindowManager::ShowWindow(std::string windowName, std::any data, bool useAnim, WindowAction activatedAction,
                               bool isOnTopLayer) {
  RaiseDimBackground(CanvasFor(isOnTopLayer));
  InstantiateAsync(windowName, &CanvasFor(isOnTopLayer), [=, this](Node& window) {
    window.name = windowName.substr(windowName.rfind('/') + 1);
    window.SetActive(true);
    if (data.has_value() && !window.Send(&Window::InitWithData, data)) {
      Log::Error("InitWithData has no receiver on {}", window.name);
    }
    auto* const controller = window.Get<WindowController>();
    if (!controller) return Log::Error("WindowManager.ShowWindow() : no window controller found");
    ShowWindow(*controller, useAnim, activatedAction, isOnTopLayer);
  });
  // It arrives in the next frame, or fails to, before that frame's touches are heard.
  ++windowsOnTheWay_;
  InvokeNextFrame([this] { --windowsOnTheWay_; });
}

void WindowManager::ShowWindow(WindowController& controller, bool useAnim, WindowAction activatedAction,
                               bool isOnTopLayer) {
  Node& window = controller.GetNode();
  window.SetParent(&CanvasFor(isOnTopLayer));
  if (activeController_ == &controller) return;

  std::erase(controllersList_, &controller);
  controllersList_.emplace_back(controller);
  if (activeController_) activeController_->GetNode().Send(&Window::OnWindowDeactivated);
  activeController_ = controller;
  RaiseDimBackground(CanvasFor(isOnTopLayer));
  window.SetAsLastSibling();
  // A text field that is covered now must not keep the keyboard.
  TouchRouter::Current().Focus(nullptr);
  if (controller.IsClosing()) {
    controller.SetClosing(false);
    window.scale = Vec2(1);
  }
  window.SetActive(true);
  window.Send(&Window::OnWindowActivated);

  if (useAnim) {
    controller.AnimateShowWindow([&window, activatedAction] {
      window.Send(&Window::OnWindowOpened);
      if (activatedAction) activatedAction(window);
    });
  } else {
    if (activatedAction) activatedAction(window);
    window.Send(&Window::OnWindowReactivated);
  }
  ReportActiveWindow();
}

// The dim goes to the layer of the window above it: one on the top layer covers the overlay's windows too, so that
// nothing of them takes a touch while it shows.
void WindowManager::RaiseDimBackground(Node& canvas) {
  if (blackBG_->Parent() != &canvas) blackBG_->SetParent(&canvas);
  blackBG_->SetActive(true);
  blackBG_->SetAsLastSibling();
}

void WindowManager::CloseWindow(WindowController& controller, bool useAnim, bool destroyOnClose,
                                Action deactivatedAction) {
  if (deactivatedAction) controller.closedActions_.push_back(std::move(deactivatedAction));
  if (controller.IsClosing() && controller.GetNode().IsActive()) return;

  Sound::Play("pop");
  if (std::ranges::count(controllersList_, Ref(controller)) == 0) {
    Log::Warning(
        "WindowManager.RemoveFromManager(controller) : Manager does not have this controller of {} by pass any "
        "WindowManager closing codes",
        controller.GetNode().name);
  }
  controller.SetClosing(true);
  controller.GetNode().Send(&Window::OnWindowBeginClose);
  std::erase(controllersList_, &controller);

  if (useAnim) {
    controller.AnimateCloseWindow(
        WhileAlive([this, &controller, destroyOnClose] { FinishClose(controller, destroyOnClose); }));
  } else {
    FinishClose(controller, destroyOnClose);
  }
}

void WindowManager::FinishClose(WindowController& controller, bool destroyOnClose) {
  if (activeController_ == &controller) {
    if (controllersList_.empty()) {
      activeController_ = nullptr;
      blackBG_->SetActive(false);
    } else {
      // The window below stays on its own canvas: one on the top layer, such as the consent, lies above what blocks
      // the touches of the boot.
      WindowController& below = *controllersList_.back();
      ShowWindow(below, false, {}, below.GetNode().Parent() == &CanvasFor(true));
    }
  }
  Node& window = controller.GetNode();
  window.Send(&Window::OnWindowClosed);
  if (!activeController_) ReportActiveWindow();

  window.SetActive(false);
  for (const Action& action : std::exchange(controller.closedActions_, {})) Guarded(action);
  if (destroyOnClose) window.Destroy();
}

void WindowManager::CloseActiveWindow(bool useAnim, Action closedAction) {
  if (activeController_) CloseWindow(*activeController_, useAnim, true, std::move(closedAction));
}

// A window's hooks may close others, so this walks a copy of the stack.
void WindowManager::CloseAllWindow() {
  const std::vector<Ref<WindowController>> topFirst(controllersList_.rbegin(), controllersList_.rend());
  for (const Ref<WindowController> controller : topFirst) {
    if (controller && !controller->IsClosing()) CloseWindow(*controller, false);
  }
}

Node& WindowManager::overlayCanvas() const { return CanvasFor(false); }

bool WindowManager::IsWindowCurrentlyActive(std::string_view windowName) const {
  return activeController_ && currentActiveWindow()->name == windowName;
}

void WindowManager::ReportActiveWindow() const {
  const Node* const window = currentActiveWindow();
  Core::Instance().services.crashReporter.SetCustomKey("active_window", window ? window->name : "nothing");
}

void WindowManager::ShowInfo(std::string message, std::string title, bool useAnim, Action closedAction,
                             std::string btnText, std::string btnTextureName) {
  ShowWindow("WInfo",
             WInfoData{std::move(title), std::move(message), std::move(closedAction), std::move(btnText),
                       std::move(btnTextureName)},
             useAnim);
}

void WindowManager::ShowConfirmationWindow(std::string title, std::string description, Action confirmAction,
                                           Action declineAction, std::string yesBtnText, std::string noBtnText,
                                           bool useAnim) {
  ShowWindow("WConfirmation",
             WConfirmationData{std::move(title), std::move(description), std::move(confirmAction),
                               std::move(declineAction), std::move(yesBtnText), std::move(noBtnText)},
             useAnim);
}

void WindowManager::ShowInfoQueued(std::string message, std::string title) {
  infoQueue_.push_back({std::move(message), std::move(title)});
}

void WindowManager::ShowAllQueuedInfo() {
  for (const auto& [message, title] : infoQueue_) ShowInfo(message, title);
}

}  // namespace yumblet

#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/utilities.h"
#include "game/ui/window_controller.h"

namespace yumblet {

// The one owner of the modal windows: a stack whose top is the active window, with a dim background right under it.
// The hub's canvases must exist before it is added.
class WindowManager : public Component {
 public:
  using WindowAction = std::function<void(Node& window)>;

  // Opens a fresh copy of the template of that key, in the next frame. `activatedAction` runs when it has opened.
  void ShowWindow(std::string windowName, std::any data = {}, bool useAnim = true, WindowAction activatedAction = {},
                  bool isOnTopLayer = false);
  // Puts an existing window on top.
  void ShowWindow(WindowController& controller, bool useAnim = true, WindowAction activatedAction = {},
                  bool isOnTopLayer = false);

  // The action runs when the window has been hidden. A window that is closing already does not close a second time.
  void CloseWindow(WindowController& controller, bool useAnim = true, bool destroyOnClose = true,
                   Action deactivatedAction = {});
  void CloseActiveWindow(bool useAnim = true, Action closedAction = {});
  // Top first, without animation.
  void CloseAllWindow();

  // The top window, or null. A closing window stays the active one until its close has finished.
  Node* currentActiveWindow() const { return activeController_ ? &activeController_->GetNode() : nullptr; }
  bool IsWindowCurrentlyActive(std::string_view windowName) const;

  // The first T on the overlay canvas, covered and inactive windows included, or null.
  template <class T>
  T* GetWindowController() const {
    return overlayCanvas().GetInChildren<T>();
  }

  // The two common dialogs. Their actions run when the close has finished: wrap one that captures a component in
  // WhileAlive. An info without a title is headed "Info".
  void ShowInfo(std::string message, std::string title = {}, bool useAnim = true, Action closedAction = {},
                std::string btnText = "OK", std::string btnTextureName = "red_button");
  void ShowConfirmationWindow(std::string title, std::string description, Action confirmAction = {},
                              Action declineAction = {}, std::string yesBtnText = "Yes", std::string noBtnText = "No",
                              bool useAnim = true);

  void ShowInfoQueued(std::string message, std::string title = {});
  void ShowAllQueuedInfo();

 private:
  void Awake() override;
  void Update() override;

  void RaiseDimBackground(Node& canvas);
  void CloseForPlayer();
  void FinishClose(WindowController& controller, bool destroyOnClose);
  void ReportActiveWindow() const;
  Node& overlayCanvas() const;

  Ref<Node> blackBG_;
  std::vector<Ref<WindowController>> controllersList_;
  Ref<WindowController> activeController_;
  // Shown by name, and not made yet.
  int windowsOnTheWay_ = 0;
  std::vector<PairStr> infoQueue_;
};

}  // namespace yumblet

#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"
#include "game/ui/window_controller.h"

namespace yumblet {

// The base of a window's own component, which sits on the window's root beside the WindowController. The window
// manager calls the hooks; a window overrides those that it needs.
class Window : public Component {
 public:
  // Once, before the window is shown, and only when the opener passed a record. A window that expects none logs an
  // error.
  virtual void InitWithData(const std::any& data);
  // It has become the top window: at its first show and at every later one.
  virtual void OnWindowActivated() {}
  // Its opening animation has ended.
  virtual void OnWindowOpened() {}
  // It was shown without animation, as it is when the window above it closes.
  virtual void OnWindowReactivated() {}
  // Another window has taken the top.
  virtual void OnWindowDeactivated() {}
  virtual void OnWindowBeginClose() {}
  // Its close has finished. It is hidden and destroyed next.
  virtual void OnWindowClosed() {}

  WindowController& Controller() const { return *GetNode().Get<WindowController>(); }
  // For a button that only closes the window.
  Action CloseAction() const;
};

// Registers a window's template. `build` gets a root that covers the screen, lets touches through and already has its
// WindowController.
void RegisterWindow(std::string key, Node::Builder build);

// As above, and the root has its T as well: `RegisterWindow("WShop", BuildShopWindow)`.
template <class T, class Result>
void RegisterWindow(std::string key, Result (*build)(Node& root, T& window)) {
  RegisterWindow(std::move(key), [build](Node& root) { build(root, root.Add<T>()); });
}

}  // namespace yumblet

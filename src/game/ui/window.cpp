/*
 * Reports data that no window took, and gives window templates a common root, complete with its
 * controller before the window's own builder runs.
 */
#include "game/ui/window.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/templates.h"

namespace yumblet {

void Window::InitWithData(const std::any& /*data*/) {
  Log::Error("InitWithData has no receiver on {}", GetNode().name);
}

Action Window::CloseAction() const {
  // The action holds a bare pointer, so it must not be called once this window is destroyed.
  return [this] { Controller().CloseWindow(); };
}

void RegisterWindow(std::string key, Node::Builder build) {
  Templates::Register(std::move(key), [build = std::move(build)](Node& root) {
    root.anchorMin = Vec2(0);
    root.anchorMax = Vec2(1);
    root.Add<CanvasGroup>();
    root.Add<WindowController>();
    build(root);
  });
}

}  // namespace yumblet

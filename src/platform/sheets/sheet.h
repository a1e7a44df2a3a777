#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/kit/piece.h"

namespace yumblet::platform {

// A screen of the services' own. It lies over all of the game, whatever the scene and the time scale, and keeps touches
// and the back key from it.
class Sheet : public Component {
 public:
  template <class T, class... Args>
  static void Open(std::string name, Args&&... args) {
    Node::Create(std::move(name), nullptr, [&](Node& root) {
      Sheet& sheet = root.Add<T>(std::forward<Args>(args)...);
      sheet.Build(root);
    });
  }

 protected:
  // What the sheet shows over the dimmed game.
  virtual kit::Piece Content() = 0;
  // The back key.
  virtual void Dismiss() = 0;

  // A dialog that pops up, with a close button that dismisses the sheet.
  kit::Piece PopUp(std::string title, kit::Pieces children);
  // Takes the sheet away at once, and then gives its answer. Only the first call counts.
  void Close(const Action& answer = {});

 private:
  void Build(Node& root);

  Subscription backKey_;
};

}  // namespace yumblet::platform

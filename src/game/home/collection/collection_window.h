#pragma once

#include <string>

#include "game/ui/window.h"

namespace yumblet {

class TutorialManager;

// What the collection's three windows share: a tutorial may hold them open.
class CollectionWindow : public Window {
 protected:
  static TutorialManager& Tutorial();
  static bool IsUpgradeTutorial();

  // From now on the tutorial's "enable_close_window" and "disable_close_window" apply to this window.
  void ObeyTutorial();
  virtual void SetClosable(bool closable);
  bool IsClosable() const { return Controller().closableByPressingBack; }
};

}  // namespace yumblet

#pragma once

#include "game/ui/window.h"

namespace yumblet {

class Text;

// Who caught what in the garden shown, newest first.
class WGardenLog : public Window {
 public:
  Ref<Text> infoText;
  // The parent of the rows, and what stands in for them while there are none.
  Ref<Node> list;
  Ref<Node> emptyPicture;

 private:
  void Start() override;
};

void BuildGardenLogWindow(Node& root, WGardenLog& window);

}  // namespace yumblet

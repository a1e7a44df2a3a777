#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace yumblet {

class DebugPanelController;

// Copies every entry of the log to the crash reporter, at once and on the thread that wrote it, and then on the main
// thread to the developer panel's log.
class GlobalLogHandler : public Component {
 public:
  Ref<DebugPanelController> debugPanelController;

 private:
  void OnEnable() override;
  void OnDisable() override { entries_.End(); }

  Subscription entries_;
};

}  // namespace yumblet

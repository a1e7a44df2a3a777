#pragma once

#include <string>

#include "base/task.h"

namespace yumblet::platform {

// What the services ask of the player's desktop, on the main thread. A call that fails says why in the log.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Fails when no program could take the address, which may be known only some time later.
  virtual Task<> OpenLink(const std::string& address) = 0;
  // Tells whether the text is on the clipboard now.
  virtual bool CopyText(const std::string& text) = 0;
  virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
  // Called now and then, to clear up after the calls above.
  virtual void Poll() {}
};

}  // namespace yumblet::platform

#pragma once

#include <vector>

#include "base/event.h"
#include "platform/desktop/desktop.h"
#include "platform/links.h"
#include "platform/local/deferred_calls.h"

namespace yumblet::platform {

// A link into the game is its own short form: the desktop starts `yumblet LINK` for it, with no server in between.
// So the domain, the application id and the preview of a LinkRequest go unused.
class DesktopLinks : public Links {
 public:
  explicit DesktopLinks(Desktop& desktop) : desktop_(desktop) {}

  Task<std::string> CreateShortLink(const LinkRequest& request) override;
  Subscription Listen(std::function<void(const std::string&)> listener) override;
  Task<> Open(std::string_view address) override;

  // Takes a link that the player opened. Anything but a well-formed link into the game is refused with a warning.
  void Receive(const std::string& link);

 private:
  void DeliverSoon();

  Desktop& desktop_;
  std::vector<std::string> waiting_;
  Event<const std::string&> received_;
  DeferredCalls deferred_;
};

}  // namespace yumblet::platform

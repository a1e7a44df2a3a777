/*
 * Checks links and passes them on: those into the game go to listeners, and web and mail addresses
 * go to the desktop. Receive queues a link in waiting_, and DeliverSoon offers the queue to the
 * listeners in a later frame. A link that arrives before anyone listens stays queued until Listen
 * triggers another delivery.
 */
#include "platform/local/desktop_links.h"

#include <algorithm>
#include <array>

#include "base/strings.h"

namespace yumblet::platform {
namespace {

constexpr size_t kMaxLinkSize = 2048;
constexpr std::array<std::string_view, 3> kOutsideSchemes{"https://", "http://", "mailto:"};

bool HasScheme(std::string_view address, std::string_view scheme) {
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
  return ToLower(address).starts_with(scheme) && std::ranges::none_of(address, isControl);
}

bool IsGameLink(std::string_view link) { return link.size() <= kMaxLinkSize && HasScheme(link, kLinkScheme); }

}  // namespace

Task<std::string> DesktopLinks::CreateShortLink(const LinkRequest& request) {
  if (!IsGameLink(request.deepLink)) return FailedTask<std::string>({.message = "That is no link into the game."});
  return SucceededTask(request.deepLink);
}

Subscription DesktopLinks::Listen(std::function<void(const std::string&)> listener) {
  // Delivery is deferred, so the subscription below exists by the time it runs.
  DeliverSoon();
  return received_.Subscribe([this, listener = std::move(listener)](const std::string& link) {
    std::erase(waiting_, link);
    listener(link);
  });
}

Task<> DesktopLinks::Open(std::string_view address) {
  if (std::ranges::any_of(kOutsideSchemes, [&](auto scheme) { return HasScheme(address, scheme); })) {
    return desktop_.OpenLink(std::string(address));
  }
  Log::Warning("Only web and mail addresses are opened.");
  return FailedTask({.message = "Only web and mail addresses are opened."});
}

void DesktopLinks::Receive(const std::string& link) {
  if (!IsGameLink(link)) return Log::Warning("A link was ignored: it is no well-formed {} address.", kLinkScheme);
  // The same link opened twice before it is heard is delivered once.
  if (std::ranges::find(waiting_, link) == waiting_.end()) waiting_.push_back(link);
  DeliverSoon();
}

// A link stops waiting only when a listener has heard it.
void DesktopLinks::DeliverSoon() {
  deferred_.Run([this] {
    // Listeners erase from waiting_ as they hear, so the loop runs over a copy, which also keeps
    // `link` valid for them.
    for (const std::string& link : std::vector(waiting_)) received_(link);
  });
}

}  // namespace yumblet::platform

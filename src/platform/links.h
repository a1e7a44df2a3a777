#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/subscription.h"
#include "base/task.h"

namespace yumblet::platform {

// Every link that leads into the game begins so.
inline constexpr std::string_view kLinkScheme = "yumblet://";

struct LinkRequest {
  // Such as "yumblet://invite?addNeighbor=ID".
  std::string deepLink;
  // Where a service that makes short links keeps them, and the game's id in the phones' stores, to which such a link
  // leads a player who lacks the game.
  std::string domain;
  std::string applicationId;
  // For a preview, where the link is posted.
  std::string title;
  std::string description;
  std::string imageUrl;
};

// The ways into and out of the game. It belongs to the main thread.
class Links {
 public:
  virtual ~Links() = default;

  // An address to share, which brings the deep link to the game of whoever opens it.
  virtual Task<std::string> CreateShortLink(const LinkRequest& request) = 0;
  // Hears the deep links that the player opens, in a later frame. Those that came while nobody listened are kept for
  // the next listener. Anybody can write a link, so trust nothing in it.
  virtual Subscription Listen(std::function<void(const std::string&)> listener) = 0;

  // Opens a web or mail address in the player's own programs. Any other kind is refused with a warning. The task fails
  // when the address was refused or no program took it, so that the player can be told where it leads.
  virtual Task<> Open(std::string_view address) = 0;
};

}  // namespace yumblet::platform

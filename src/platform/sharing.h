#pragma once

#include <string>

namespace yumblet::platform {

// Lets the player pass a text on. It belongs to the main thread.
class Sharing {
 public:
  virtual ~Sharing() = default;

  // Opens the share sheet. The game does not learn what the player does there.
  virtual void Share(const std::string& subject, const std::string& text) = 0;
};

}  // namespace yumblet::platform

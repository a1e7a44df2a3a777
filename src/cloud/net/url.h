#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yumblet::cloud {

// Where a cloud is served.
struct Url {
  // Takes wss://HOST[:PORT][/PATH], and ws:// for this machine only. Throws std::invalid_argument, with a message for
  // the player that quotes nothing of the text.
  static Url Parse(std::string_view text);

  // "host:port".
  std::string Authority() const;
  // Without the target, which may be a secret. This is what logs show.
  std::string Origin() const;
  // The same for all spellings of one address.
  std::string Whole() const { return Origin() + target; }

  bool isSecure = false;
  std::string host;
  uint16_t port = 0;
  std::string target = "/";
};

// Whether the name or IP address can only mean this machine.
bool IsLoopback(const std::string& host);

// Whether the text is an IP address, and whether two texts spell the same one.
bool IsIpAddress(const std::string& text);
bool IsSameAddress(const std::string& text, const std::string& other);

// What all IP addresses of one household have in common: an IPv4 address whole, and the first half of an IPv6 one.
// Empty for a text that is no address.
std::string HouseholdOf(const std::string& address);

}  // namespace yumblet::cloud

/*
 * Reads a cloud's address into host, port and target, and compares IP addresses by their bytes.
 * ParseAddress brings IPv4 and IPv6 into one form of sixteen bytes, on which the questions about
 * loopback, equality and households rest. Parse checks letters and scheme first and leaves host
 * and port to ReadAuthority, which sees neither scheme nor target.
 */
#include "cloud/net/url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/strings.h"

namespace yumblet::cloud {
namespace {

constexpr uint16_t kSecurePort = 443;
constexpr uint16_t kPlainPort = 80;
constexpr size_t kIpv4Offset = 12;
constexpr uint8_t kIpv4LoopbackNet = 127;

// An IPv4 address comes in its IPv6 form.
std::optional<in6_addr> ParseAddress(const std::string& text) {
  in6_addr address{};
  for (const std::string& form : {text, "::ffff:" + text}) {
    if (::inet_pton(AF_INET6, form.c_str(), &address) == 1) return address;
  }
  return std::nullopt;
}

bool IsHostName(std::string_view host) {
  return !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") == host.npos;
}

void Require(bool isWellFormed) {
  if (!isWellFormed) throw std::invalid_argument("A cloud's address has the form wss://HOST[:PORT][/PATH].");
}

void ReadAuthority(std::string_view authority, Url& url) {
  // The last colon starts the port, except in a bare [::1], where it belongs to the address.
  if (const size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
    // A port that cannot be read becomes 0, which is refused below.
    url.port = ParseNumber<uint16_t>(authority.substr(colon + 1)).value_or(0);
    authority = authority.substr(0, colon);
  }
  const bool isBracketed = authority.starts_with('[') && authority.ends_with(']');
  url.host = ToLower(isBracketed ? authority.substr(1, authority.size() - 2) : authority);
  Require(url.port != 0 && (isBracketed ? ParseAddress(url.host).has_value() : IsHostName(url.host)));
}

}  // namespace

Url Url::Parse(std::string_view text) {
  Require(std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter < 0x7f && letter != '@'; }));
  Url url{.isSecure = text.starts_with("wss://")};
  Require(url.isSecure || text.starts_with("ws://"));
  url.port = url.isSecure ? kSecurePort : kPlainPort;
  text.remove_prefix(text.find("//") + 2);
  const size_t slash = text.find('/');
  ReadAuthority(text.substr(0, slash), url);
  if (slash != text.npos) url.target = text.substr(slash);
  // Done last, as it needs the host in lower case and without brackets.
  if (!url.isSecure && !IsLoopback(url.host)) {
    throw std::invalid_argument("A cloud on another machine needs wss://, or passwords would travel in the clear.");
  }
  return url;
}

std::string Url::Authority() const {
  // The host is kept without brackets, so an IPv6 one gets them back before its port.
  return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

std::string Url::Origin() const { return (isSecure ? "wss://" : "ws://") + Authority(); }

bool IsLoopback(const std::string& host) {
  const auto address = ParseAddress(host);
  if (!address) return host == "localhost";
  return IN6_IS_ADDR_V4MAPPED(&*address) ? address->s6_addr[kIpv4Offset] == kIpv4LoopbackNet
                                         : IN6_IS_ADDR_LOOPBACK(&*address);
}

bool IsIpAddress(const std::string& text) { return ParseAddress(text).has_value(); }

bool IsSameAddress(const std::string& text, const std::string& other) {
  const auto address = ParseAddress(text);
  const auto otherAddress = ParseAddress(other);
  // Text that is no address matches nothing, not even itself.
  return address && otherAddress && IN6_ARE_ADDR_EQUAL(&*address, &*otherAddress);
}

std::string HouseholdOf(const std::string& text) {
  const auto address = ParseAddress(text);
  if (!address) return {};
  const std::string bytes(std::begin(address->s6_addr), std::end(address->s6_addr));
  // These are raw bytes, not text: four for IPv4 and eight for IPv6, so the two kinds never
  // collide.
  return IN6_IS_ADDR_V4MAPPED(&*address) ? bytes.substr(kIpv4Offset) : bytes.substr(0, bytes.size() / 2);
}

}  // namespace yumblet::cloud

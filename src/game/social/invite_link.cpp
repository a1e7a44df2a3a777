/*
 * Builds invite links and reads the inviter's id back out of them, undoing in InviterOf the
 * escaping that For applies.
 */
#include "game/social/invite_link.h"

#include <fmt/core.h>

#include <charconv>

#include "game/core/settings.h"
#include "game/core/utilities.h"

namespace yumblet::InviteLink {
namespace {

constexpr std::string_view kParameter = "addNeighbor";

// Without the mark this gives the whole text, as a length of npos reaches to the end. After gives
// nothing in that case.
std::string_view Before(std::string_view text, char mark) { return text.substr(0, text.find(mark)); }

std::string_view After(std::string_view text, char mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

// A percent sign without two hexadecimal digits after it stands for itself.
std::string Decode(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    // Near the end this is shorter than two characters but still valid, as `at + 1` is at most the
    // size. So "%2B" becomes "+", while a final "%4" parses one digit and stays as it is.
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    const bool isEscape =
        text[at] == '%' && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2;
    plain += isEscape ? static_cast<char>(byte) : text[at] == '+' ? ' ' : text[at];
    if (isEscape) at += 2;
  }
  return plain;
}

}  // namespace

std::string For(const std::string& inviterId) {
  return fmt::format("{}?{}={}", Constants::INVITE_BASE_URL, kParameter, Utilities::MyEscapeURL(inviterId));
}

std::optional<std::string> InviterOf(std::string_view link) {
  // The fragment goes first, then all up to the question mark, then the later parameters:
  // "x?addNeighbor=a%20b&c=1#d" leaves "addNeighbor=a%20b", whose value is "a b". Decoding waits
  // until the pair is split, so an escaped "&" or "=" stays part of the value.
  const std::string_view firstPair = Before(After(Before(link, '#'), '?'), '&');
  if (Decode(Before(firstPair, '=')) != kParameter) return std::nullopt;
  return Decode(After(firstPair, '='));
}

}  // namespace yumblet::InviteLink

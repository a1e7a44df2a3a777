/*
 * Formats text for display and for links, working byte by byte, with ASCII letters as the only
 * letters it recognises.
 */
#include "game/core/utilities.h"

#include <fmt/core.h>

namespace yumblet {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool ContinuesWord(char c) { return IsLetter(c) || c == '\'' || static_cast<unsigned char>(c) >= 0x80; }

bool IsSafeInUrl(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

std::string Utilities::ToTitleCase(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    // A word takes at least its first letter and anything else goes one byte at a time, so the
    // loop always advances. "don't" stays whole, while "3rd" splits after the digit and becomes
    // "3Rd".
    const auto end = IsLetter(text.front()) ? std::ranges::find_if_not(text, ContinuesWord) : text.begin() + 1;
    const std::string_view word(text.begin(), end);
    result += word == ToUpper(word) ? std::string(word) : ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
    text.remove_prefix(word.size());
  }
  return result;
}

std::string Utilities::TimeFrom(DateTime from, DateTime to) {
  using namespace std::chrono;
  const TimeSpan span = from - to;
  // The division drops the remainder, so 47 hours give "1d ago". A `to` later than `from` gives
  // "just now".
  if (span >= days(1)) return fmt::format("{}d ago", span / days(1));
  if (span >= hours(1)) return fmt::format("{}h ago", span / hours(1));
  if (span >= minutes(1)) return fmt::format("{}m ago", span / minutes(1));
  return "just now";
}

std::string Utilities::MyEscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    // The cast keeps bytes from 0x80 up from being formatted as negative numbers: "é" in UTF-8
    // becomes "%C3%A9".
    escaped += IsSafeInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace yumblet

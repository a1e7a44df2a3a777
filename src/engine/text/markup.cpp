/*
 * Turns a text into a flat list of symbols, each with a view of its source bytes and the colour
 * open at that point. The parser walks the text from the front: a tag that it understands changes
 * the colour stack or adds a symbol, and anything else is decoded as one UTF-8 character. The
 * views are not copies, so the text must outlive the symbols.
 */
#include "engine/text/markup.h"

#include <array>
#include <bit>
#include <charconv>
#include <utility>

#include "engine/assets/sprite.h"

namespace yumblet {
namespace {

// In bytes, with both brackets. It also bounds the search that each opening bracket sets off.
constexpr size_t kLongestTag = 64;

// Deep enough to read on cream, and bright enough to stand out inside a plum outline.
constexpr std::array<std::pair<std::string_view, uint32_t>, 9> kNamedColors{{
    {"red", 0xec4560},
    {"orange", 0xf57c1f},
    {"yellow", 0xf2a900},
    {"green", 0x45ad3c},
    {"blue", 0x2f97f0},
    {"purple", 0xa065e0},
    {"white", 0xffffff},
    {"grey", 0x968aa8},
    {"black", 0x3b2a4d},
}};

// Reads the first character of a text that is not empty. Each byte of a malformed sequence counts as one.
Symbol ReadCharacter(std::string_view text) {
  // Indexed by sequence length. It rejects characters written longer than needed: the bytes c0 80
  // decode to 0, which is below 0x80.
  constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<uint8_t>(text.front());
  // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
  // single one marks a continuation byte, which cannot come first.
  const size_t length = std::countl_one(lead);
  if (length == 0) return {text.substr(0, 1), lead};

  const Symbol malformed{text.substr(0, 1), kReplacementCharacter};
  if (length == 1 || length > 4 || length > text.size()) return malformed;
  // Keeps the lead's payload bits, to which each further byte adds six: e2 82 ac gives 2, then
  // 0x82, then 0x20ac.
  char32_t character = lead & (0x7f >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xc0) != 0x80) return malformed;
    character = character << 6 | (byte & 0x3f);
  }
  const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < kLowestOfLength.at(length) || character > 0x10ffff || isSurrogate) return malformed;
  return {text.substr(0, length), character};
}

// The value of a tag such as <key=value> or <key="value">, when the tag begins with `opening`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  // Drops the closing bracket too, so the tag must end in one, as those from LeadingTag do.
  const std::string_view value = tag.substr(opening.size(), tag.size() - opening.size() - 1);
  const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color::Hex(rgb);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* const end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so it must have reached the end.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Eight digits carry the alpha in the lowest byte: #ff000080 is red at 128/255.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

class Parser {
 public:
  std::vector<Symbol> Parse(std::string_view text, bool readsTags) && {
    symbols_.reserve(text.size());
    while (!text.empty()) {
      const std::string_view tag = readsTags ? LeadingTag(text) : "";
      // Each round takes at least one byte, so the loop ends. Of a tag that is not understood only
      // the bracket is taken, and the rest is read as ordinary text.
      text.remove_prefix(!tag.empty() && Obey(tag) ? tag.size() : AddCharacter(text));
    }
    return std::move(symbols_);
  }

 private:
  static std::string_view LeadingTag(std::string_view text) {
    const size_t close = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    return close == std::string_view::npos ? "" : text.substr(0, close + 1);
  }

  // Tells whether the tag was understood.
  bool Obey(std::string_view tag) {
    if (tag == kBracketTag) {
      Add({tag, U'<'});
    } else if (tag == "</color>") {
      // A closing tag without an open colour is still swallowed.
      if (!colors_.empty()) colors_.pop_back();
    } else if (const auto color = ParseColor(ValueOf(tag, tag.starts_with("<#") ? "<" : "<color=").value_or(""))) {
      colors_.push_back(*color);
    } else if (const auto name = ValueOf(tag, "<sprite name="); name && Sprite::Exists(*name)) {
      Add({.source = tag, .spriteName = *name});
    } else {
      return false;
    }
    return true;
  }

  // Tells how many bytes it took.
  size_t AddCharacter(std::string_view text) {
    Symbol symbol = ReadCharacter(text);
    if (symbol.character == U'\t') symbol.character = U' ';
    // A dropped character still reports its size, so that the caller moves past it.
    if (symbol.character >= U' ' || symbol.character == U'\n') Add(symbol);
    return symbol.source.size();
  }

  void Add(Symbol symbol) {
    if (!colors_.empty()) symbol.color = colors_.back();
    symbols_.push_back(symbol);
  }

  std::vector<Symbol> symbols_;
  std::vector<Color> colors_;
};

}  // namespace

std::vector<Symbol> ParseMarkup(std::string_view text, bool readsTags) { return Parser().Parse(text, readsTags); }

}  // namespace yumblet

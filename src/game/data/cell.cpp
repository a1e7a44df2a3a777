/*
 * Converts the texts of a sheet into numbers, flags, strings and lists. Numbers pass through one
 * clean-up before they are parsed, and lists turn each piece into a Cell of its own, so that a
 * piece obeys the same rules and is logged under the same column.
 */
#include "game/data/cell.h"

#include <cmath>
#include <limits>

#include "base/log.h"
#include "base/strings.h"

namespace yumblet {
namespace {

// Reads a number as a spreadsheet may write it: "1,500", "+5", "5-", "(5)" or "¤5".
template <class T>
std::optional<T> ParseSheetNumber(std::string_view text) {
  std::string plain(Trim(ReplaceAll(ReplaceAll(std::string(text), ",", ""), "¤", "")));
  // Brackets and trailing signs both end up as a leading sign: "(1,500)" has lost its comma by now
  // and becomes "-1500", and "5-" becomes "-5".
  if (plain.starts_with('(') && plain.ends_with(')')) plain = "-" + plain.substr(1, plain.size() - 2);
  if (plain.ends_with('-') || plain.ends_with('+')) plain = plain.back() + plain.substr(0, plain.size() - 1);
  if (plain.starts_with('+')) plain.erase(0, 1);
  return ParseNumber<T>(plain);
}

bool FitsInt(double number) {
  using Limits = std::numeric_limits<int>;
  // Must hold before the cast to int, which is undefined for a number out of range. "3.0" passes,
  // "2.5" does not, and neither does NaN, which equals nothing.
  return number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
}

void ReportFailure(const Cell& cell, std::string_view type) {
  Log::Error("Failed To Convert _{} string: {} to {}", cell.column, cell.text, type);
}

float ToFloat(const Cell& cell, float fallback) {
  const auto number = ParseSheetNumber<float>(cell.text);
  if (!number) ReportFailure(cell, "float");
  return number.value_or(fallback);
}

template <class T, class Convert>
std::vector<T> ToList(const Cell& cell, char separator, Convert convert) {
  std::vector<T> list;
  for (const std::string& piece : Split(cell.text, separator)) {
    // An empty piece moves the later ones forward, a bad one keeps its place: as ints, "1,,3"
    // gives 1, 3 but "1,x,3" gives 1, 0, 3.
    if (!piece.empty()) list.push_back(convert(Cell{cell.column, piece}));
  }
  return list;
}

}  // namespace

Cell::operator int() const {
  const auto number = ParseSheetNumber<double>(text);
  if (number && FitsInt(*number)) return static_cast<int>(*number);
  ReportFailure(*this, "int");
  return 0;
}

Cell::operator float() const { return ToFloat(*this, 0); }

Cell::operator bool() const {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") ReportFailure(*this, "bool");
  return word == "true";
}

Cell::operator std::string() const { return std::string(Trim(text)); }

Cell::operator std::vector<std::string>() const {
  return ToList<std::string>(*this, '|', [](const Cell& piece) -> std::string { return piece; });
}

Cell::operator std::vector<int>() const {
  return ToList<int>(*this, ',', [](const Cell& piece) -> int { return piece; });
}

Cell::operator std::vector<float>() const {
  return ToList<float>(*this, ',', [](const Cell& piece) { return ToFloat(piece, NAN); });
}

}  // namespace yumblet

#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/strings.h"

namespace yumblet {

// An enum whose values count from 0 gets names through one function beside it:
//
//   constexpr auto EnumNames(Side) { return Names("Left", "Right"); }
template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> Names(const Texts&... texts) {
  return {texts...};
}

template <class T>
concept NamedEnum = requires(T value) { EnumNames(value); };

template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
  return EnumNames(value).at(static_cast<size_t>(value));
}

namespace Utilities {

template <NamedEnum T>
constexpr int GetEnumEntries() {
  return static_cast<int>(EnumNames(T{}).size());
}

// Every value, in order.
template <NamedEnum T>
constexpr auto GetEnumValues() {
  std::array<T, GetEnumEntries<T>()> values{};
  for (size_t index = 0; index < values.size(); ++index) values[index] = static_cast<T>(index);
  return values;
}

// The value of this name, in any letter case.
template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view name) {
  const std::string wanted = ToLower(name);
  for (const T value : GetEnumValues<T>()) {
    if (ToLower(NameOf(value)) == wanted) return value;
  }
  return std::nullopt;
}

// As TryParseEnum, but throws std::invalid_argument for a text that names no value.
template <NamedEnum T>
T ParseEnum(std::string_view name) {
  if (const auto value = TryParseEnum<T>(name)) return *value;
  throw std::invalid_argument("No value is named \"" + std::string(name) + "\".");
}

}  // namespace Utilities

}  // namespace yumblet

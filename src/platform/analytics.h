#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace yumblet::platform {

using AttributeValue = std::variant<bool, int64_t, double, std::string>;
// Named values, in the order given: `{{"level", 3}, {"placement", placement}}`.
using Attributes = std::vector<std::pair<std::string, AttributeValue>>;

// The events and parameters to which a back end gives a meaning of its own.
namespace StandardEvent {
inline constexpr const char* kSignUp = "sign_up";
inline constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kLevelUp = "level_up";
inline constexpr const char* kTutorialBegin = "tutorial_begin";
inline constexpr const char* kTutorialComplete = "tutorial_complete";
}  // namespace StandardEvent

namespace StandardParameter {
inline constexpr const char* kSignUpMethod = "method";
inline constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kValue = "value";
inline constexpr const char* kLevel = "level";
}  // namespace StandardParameter

// One back end for game events. Any thread may call it, and no call fails.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // These two go with every later event.
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetCurrentScreen(std::string_view screen) = 0;

  virtual void LogEvent(std::string_view name, const Attributes& parameters = {}) = 0;
};

}  // namespace yumblet::platform

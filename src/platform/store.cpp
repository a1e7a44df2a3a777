/*
 * Turns a PurchaseFailure into its name by using the value as an index.
 */
#include "platform/store.h"

#include <array>

namespace yumblet::platform {

std::string_view ToString(PurchaseFailure reason) {
  // Must keep the order of the enumerators. `at` throws for a value beyond the last name.
  static constexpr std::array kNames{"UserCancelled", "ProductUnavailable", "PurchasingUnavailable",
                                     "PurchaseInProgress"};
  return kNames.at(static_cast<size_t>(reason));
}

}  // namespace yumblet::platform

#pragma once

#include <functional>

#include "platform/store.h"

namespace yumblet::platform {

// Asks whether the player wants the product. Calls back once.
void OpenPurchaseSheet(const Product& product, std::function<void(bool isAccepted)> onClosed);

}  // namespace yumblet::platform

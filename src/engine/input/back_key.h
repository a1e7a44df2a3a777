#pragma once

#include "base/event.h"

namespace yumblet::BackKey {

// Takes the back key for as long as the subscription lives: the latest captor alone is called, and Input::BackPressed
// stays false.
Subscription Capture(Action onBack);

// For the engine. Tells whether anybody took the press.
bool OfferToCaptor();

}  // namespace yumblet::BackKey

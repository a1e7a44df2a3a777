#include "engine/input/back_key.h"

#include <list>

namespace yumblet::BackKey {
namespace {

std::list<Action> captors;

}  // namespace

Subscription Capture(Action onBack) {
  return Subscription([captor = captors.insert(captors.end(), std::move(onBack))] { captors.erase(captor); });
}

bool OfferToCaptor() {
  if (captors.empty()) return false;
  // A copy, since the captor may let go as it is called.
  const Action onBack = captors.back();
  onBack();
  return true;
}

}  // namespace yumblet::BackKey

/*
 * Polls a save for success, with the spinner held by a local that lasts until the routine ends.
 */
#include "game/player/save_wait.h"

#include "game/core/core.h"
#include "game/player/firebase_manager.h"

namespace yumblet {

Routine SavedBehindSpinner(AnyTask save) {
  if (save.Succeeded()) co_return;
  const Hold spinner = Core::Instance().firebaseManager->AddSpinnerStack();
  co_await Until([save] { return save.Succeeded(); });
}

}  // namespace yumblet

#pragma once

#include "base/task.h"
#include "engine/routine/routine.h"

namespace yumblet {

// Waits behind the busy spinner until the save has succeeded, and not at all if it has. After a failure it waits for
// ever, under the "Connection Error" popup whose button starts the game afresh.
Routine SavedBehindSpinner(AnyTask save);

}  // namespace yumblet

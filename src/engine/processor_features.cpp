/*
 * Calls SDL_HasSSE2 for its side effect and drops the answer.
 */
#include "engine/processor_features.h"

#include <SDL.h>

namespace yumblet {

void SettleProcessorFeatures() { SDL_HasSSE2(); }

}  // namespace yumblet

#pragma once

namespace yumblet {

// SDL finds out what the processor can do the first time it is asked, without a lock. Two threads that ask at once
// can leave it believing for good that the processor has no vector instructions, and on this processor it then has
// no converter for any sound. Ask on the main thread before starting a thread that calls SDL.
void SettleProcessorFeatures();

}  // namespace yumblet

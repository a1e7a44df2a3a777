#pragma once

#include "base/event.h"

namespace yumblet::MainThread {

// Hands work to the main thread, which runs it in the next frame, in the order handed over. Any thread may call this.
void Enqueue(Action action);

// For the engine.
void RunQueued();
void Clear();

}  // namespace yumblet::MainThread

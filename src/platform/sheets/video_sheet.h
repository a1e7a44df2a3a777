#pragma once

#include <functional>

#include "platform/rewarded_video.h"

namespace yumblet::platform {

// Plays the clip over the whole screen, and closes by itself at its end. Reports Clicked, Finished and Closed.
void OpenVideoSheet(std::function<void(const VideoReport&)> report);

}  // namespace yumblet::platform

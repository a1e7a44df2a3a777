#pragma once

#include <string>

#include "base/event.h"

namespace yumblet::platform {

struct VideoOptions {
  std::string applicationKey;
  bool hasConsent = false;
  bool isVerbose = false;
};

struct VideoReport {
  enum class Kind { Loaded, FailedToLoad, Shown, ShowFailed, Closed, Finished, Clicked, Expired };

  Kind kind;
  // With Closed: whether the video had been watched to its end.
  bool finished = false;
};

// Videos that the player watches for a reward. Call it on the main thread.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void Init(const VideoOptions& options) = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool CanShow() const = 0;
  // Reports Shown, then Finished if the player watches to the end, then Closed. Or it reports ShowFailed alone.
  virtual void Show() = 0;

  // May be raised on any thread, and from within the calls above.
  Event<const VideoReport&> OnReport;
};

}  // namespace yumblet::platform

/*
 * Opens the video sheet and passes what it reports on to the game through Report, which also keeps
 * track of whether a video is showing. Until Init has run, Show only reports ShowFailed.
 */
#include "platform/local/local_video.h"

#include <array>

#include "platform/sheets/video_sheet.h"

namespace yumblet::platform {

using Kind = VideoReport::Kind;

void LocalVideo::Init(const VideoOptions& options) {
  isVerbose_ = options.isVerbose;
  isLoaded_ = true;
  // The game subscribes only after this call.
  deferred_.Run([this] { Report({Kind::Loaded}); });
}

void LocalVideo::Show() {
  if (!CanShow()) return Report({Kind::ShowFailed});
  OpenVideoSheet([this](const VideoReport& report) { Report(report); });
  isShowing_ = true;
  Report({Kind::Shown});
}

void LocalVideo::Report(const VideoReport& report) {
  // Indexed by the kind, so the names keep the order of Kind's values.
  static constexpr std::array kNames{"loaded", "failed to load", "shown",   "show failed",
                                     "closed", "finished",       "clicked", "expired"};
  if (isVerbose_) Log::Info("Rewarded video: {}", kNames.at(static_cast<size_t>(report.kind)));
  // Cleared before OnReport, so a listener that answers Closed with another Show finds CanShow
  // true.
  if (report.kind == Kind::Closed) isShowing_ = false;
  OnReport(report);
}

}  // namespace yumblet::platform

/*
 * Builds the desktop implementation of each service and hands them all out as one Services record.
 * They live together in a single Members object, which is made from the options and dies with its
 * owner. Deliver and Poll then reach into it directly, for the few services that need launch
 * requests or regular calls.
 */
#include "platform/desktop_services.h"

#include "cloud/client.h"
#include "engine/application.h"
#include "platform/local/cloud_social_network.h"
#include "platform/local/desktop_links.h"
#include "platform/local/desktop_notifications.h"
#include "platform/local/desktop_sharing.h"
#include "platform/local/file_analytics.h"
#include "platform/local/file_crash_reporter.h"
#include "platform/local/local_store.h"
#include "platform/local/local_tuning.h"
#include "platform/local/local_video.h"

namespace yumblet::platform {

struct DesktopServices::Members {
  // Stays first, because members are initialised in the order of their declaration and those below
  // read it. It is a copy, but its references still name the caller's objects.
  const DesktopServicesOptions options;

  // Three logs of the same kind, each with a file of its own, so that game, social and engine
  // events do not mix.
  FileAnalytics analytics{options.profileFolder / "analytics.jsonl", options.clock};
  FileAnalytics socialEvents{options.profileFolder / "social_events.jsonl", options.clock};
  FileAnalytics engineEvents{options.profileFolder / "engine_events.jsonl", options.clock};
  FileCrashReporter crashReporter{options.profileFolder / "crash_reports.jsonl", options.clock};
  LocalTuning tuning{options.profileFolder / "tuning.jsonl", options.clock, options.seed};
  DesktopNotifications notifications{options.profileFolder / "notifications.json", options.clock, options.desktop};
  // Must stay below `socialEvents`, which it is given here.
  CloudSocialNetwork social{options.deviceFolder / "social_login.json", options.cloud.GetSocialAccounts(),
                            socialEvents};
  LocalStore store{options.deviceFolder / "purchases.json", options.clock};
  LocalVideo video;
  DesktopLinks links{options.desktop};
  DesktopSharing sharing{options.desktop};

  // Stays last, so that every service it names has been built already.
  const Services services{.cloud = options.cloud,
                          .social = social,
                          .store = store,
                          .video = video,
                          .tuning = tuning,
                          .analytics = analytics,
                          .socialEvents = socialEvents,
                          .engineEvents = engineEvents,
                          .crashReporter = crashReporter,
                          .notifications = notifications,
                          .links = links,
                          .sharing = sharing};
};

DesktopServices::DesktopServices(const DesktopServicesOptions& options)
    : members_(std::make_unique<Members>(options)) {}

// Defined here rather than in the header, because the unique_ptr can delete Members only where
// that type is complete.
DesktopServices::~DesktopServices() = default;

const Services& DesktopServices::Get() const { return members_->services; }

void DesktopServices::Deliver(const LaunchRequest& request) {
  // The two parts are independent: a request may carry both, and then the link goes first, or
  // neither, and then nothing happens.
  if (request.link) members_->links.Receive(*request.link);
  if (request.notificationId) members_->notifications.Tap(*request.notificationId);
}

void DesktopServices::Poll() {
  members_->notifications.Poll(Application::IsPaused());
  // Polled last, so that it can also clear up after what the notifications have just asked of it.
  members_->options.desktop.Poll();
}

}  // namespace yumblet::platform

#pragma once

#include "platform/desktop/desktop.h"
#include "platform/sharing.h"
#include "platform/sheets/share_sheet.h"

namespace yumblet::platform {

// A desktop has no share sheet of its own, so this one shows the text and copies it.
class DesktopSharing : public Sharing {
 public:
  explicit DesktopSharing(Desktop& desktop) : desktop_(desktop) {}

  void Share(const std::string& subject, const std::string& text) override {
    OpenShareSheet(subject, text, [this, text] { return desktop_.CopyText(text); });
  }

 private:
  Desktop& desktop_;
};

}  // namespace yumblet::platform

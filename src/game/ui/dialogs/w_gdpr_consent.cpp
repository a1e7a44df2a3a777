/*
 * Opens the policy without closing the window, and sets the accepted flag before the close, so it
 * already holds when closing begins.
 */
#include "game/ui/dialogs/w_gdpr_consent.h"

#include "game/core/constants.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {

void WGDPRConsent::OnButtonClick(std::string_view btnName) {
  if (btnName == "privacy_policy") {
    Utilities::OpenLink(Constants::PRIVACY_POLICY_URL);
  } else if (btnName == "accept") {
    gdprConsentAccepted = true;
    Controller().CloseWindow(false);
  }
}

}  // namespace yumblet

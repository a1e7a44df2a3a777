/*
 * Ties each window's name to the function that builds it, so that code can ask for a window by
 * string alone, as OpenLink does with "WInfo"; a name changed here must change in those calls too.
 */
#include "game/ui/ui_templates.h"

#include "game/ui/dialogs/w_confirmation.h"
#include "game/ui/dialogs/w_gdpr_consent.h"
#include "game/ui/dialogs/w_info.h"
#include "game/ui/dialogs/w_review.h"
#include "game/ui/settings/w_change_name.h"
#include "game/ui/settings/w_redeem_code.h"
#include "game/ui/settings/w_settings.h"

namespace yumblet {

void RegisterUi() {
  RegisterWindow("WInfo", BuildInfoWindow);
  RegisterWindow("WConfirmation", BuildConfirmationWindow);
  RegisterWindow("WGDPRConsent", BuildConsentWindow);
  RegisterWindow("WReview", BuildReviewWindow);
  RegisterWindow("WSettings", BuildSettingsWindow);
  RegisterWindow("WChangeName", BuildChangeNameWindow);
  RegisterWindow("WRedeemCode", BuildRedeemCodeWindow);
}

}  // namespace yumblet

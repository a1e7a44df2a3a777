/*
 * Lays out four dialog windows. Each builder describes the content, binds the texts that the
 * window fills in later, and wires the buttons to it. The names given to Reports are the strings
 * that the window's OnButtonClick compares, so both must change together.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/ui/dialogs/star_review_controller.h"
#include "game/ui/dialogs/w_confirmation.h"
#include "game/ui/dialogs/w_gdpr_consent.h"
#include "game/ui/dialogs/w_info.h"
#include "game/ui/dialogs/w_review.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// Takes the window's own field by reference, because Bind has to fill that field and not a copy.
Piece Message(Ref<Text>& text) {
  return Column({Paragraph().Named("Message").FontSize(32).Bind(text)}).Pad({0, 14, 0, 10});
}

// Each star is an unlit icon with a lit one inside, which SetStars switches on and off. Names
// count from one and indices from zero: "Star 1" has index 0.
Piece Stars(WReview& window) {
  Pieces stars;
  for (int idx = 0; idx < WReview::kMaxStars; ++idx) {
    stars.push_back(Icon("star_off", 100)
                        .Named(fmt::format("Star {}", idx + 1))
                        .Solid()
                        .Add<StarReviewController>(Ref(window), idx)
                        .With({Icon("star_on", 100).Bind(window.starIcons[idx])}));
  }
  return Row(stars).Gap(4);
}

}  // namespace

void BuildInfoWindow(Node& root, WInfo& window) {
  // The button's label and picture are both bound, since WInfo takes them from its data. Its empty
  // caption here is a placeholder.
  const Pieces content{
      Message(window.txtMessage),
      TextButton("OK Button", "", Skin::Red).Width(280).Bind(window.txtBtn).Bind(window.imgBtn).Reports(window, "ok"),
      CloseButton().Reports(window, "close"),
  };
  Dialog("", content).Bind(window.txtTitle, "Title").AddTo(root);
}

void BuildConfirmationWindow(Node& root, WConfirmation& window) {
  const Pieces content{
      Message(window.txtDesc),
      Row({
          TextButton("No Btn", "", Skin::Red).Width(250).Bind(window.noBtnText).Reports(window, "no"),
          TextButton("Yes Btn", "", Skin::Green).Width(250).Bind(window.yesBtnText).Reports(window, "yes"),
      }),
  };
  // Dialog makes the title itself, so it is bound by its node name, "Title".
  Dialog("", content).Bind(window.txtTitle, "Title").AddTo(root);
}

void BuildConsentWindow(Node& root, WGDPRConsent& window) {
  // The boot waits for the answer, so there is no other way out.
  window.Controller().closableByPressingBack = false;
  // Accept alone closes the window. The policy button leaves it open, so the player can read and
  // then answer.
  const Pieces content{
      Icon("icon_privacy", 128),
      Paragraph("Yumblet keeps your progress under a player ID, and uses information about how you play to fix "
                "problems, improve the game and show videos and offers."),
      Paragraph("By tapping Accept you agree to this, as set out in our Privacy Policy."),
      TextButton("Privacy Policy Button", "Privacy Policy", Skin::Blue)
          .Size(320, 72)
          .FontSize(30)
          .Reports(window, "privacy_policy"),
      TextButton("Accept Button", "Accept", Skin::Green).Size(380, 100).FontSize(46).Reports(window, "accept"),
  };
  Dialog("Welcome!", content).AddTo(root);
}

void BuildReviewWindow(Node& root, WReview& window) {
  // The close button runs the window's CloseAction directly and bypasses OnButtonClick, which acts
  // on "rate" alone.
  const Pieces content{
      Spacer(),
      Title("Enjoying Yumblet?"),
      Paragraph("Tap a star to tell us how we're doing."),
      Stars(window),
      Spacer(),
      TextButton("Rate Button", "Rate", Skin::Green).Width(280).Reports(window, "rate"),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Rate Us", content).Gap(18).AddTo(root);
}

}  // namespace yumblet

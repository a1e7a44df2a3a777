/*
 * Lays out the two dialogs that ask for a text, the player's name and a promo code. Both fields go
 * through Entry, which sets the length limit and lets Enter send the window the same button name
 * as its main button.
 */
#include "engine/canvas/text_field.h"
#include "game/ui/settings/w_change_name.h"
#include "game/ui/settings/w_redeem_code.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

constexpr int kMaxCodeLength = 24;

// Enter stands for the window's main button.
template <class Owner>
Piece Entry(const Piece& field, int characterLimit, Owner& window, std::string btnName) {
  return field.Width(500).Set<TextField>([=, &window](TextField& input) {
    input.characterLimit = characterLimit;
    // The submitted text is ignored here, as the window has its own reference to the field. The
    // name is captured by value because the listener runs after this call has returned.
    window.Listen(input.onSubmit, [=, &window](const std::string&) { window.OnButtonClick(btnName); });
  });
}

}  // namespace

// Cancel is bound so that InitWithData can take it away when a name is required.
void BuildChangeNameWindow(Node& root, WChangeName& window) {
  const Pieces content{
      Spacer(),
      Paragraph("This is what your neighbors see.").FontSize(30),
      Entry(Field("Name Input", "Enter your name"), WChangeName::kMaxNameLength, window, "done").Bind(window.nameInput),
      Row({
          TextButton("Cancel Button", "Cancel", Skin::Red).Bind(window.cancelBtn).OnClick(window, window.CloseAction()),
          TextButton("Done Button", "Done", Skin::Green).Reports(window, "done"),
      }),
  };
  Dialog("Your Name", content).AddTo(root);
}

void BuildRedeemCodeWindow(Node& root, WRedeemCode& window) {
  const Pieces content{
      Icon("icon_gift", 120),
      Paragraph("Got a promo code? Enter it here.").FontSize(30),
      Entry(Field("Code Input", "Promo code"), kMaxCodeLength, window, "redeem").Bind(window.codeInput),
      TextButton("Redeem Button", "Redeem", Skin::Green).Width(280).Reports(window, "redeem"),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Redeem Code", content).AddTo(root);
}

}  // namespace yumblet

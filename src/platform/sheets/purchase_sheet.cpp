/*
 * Turns a product into a question sheet with its title, a card for each payout and its price. It
 * only asks: the answer goes to onClosed, and granting the product is left to the caller.
 */
#include "platform/sheets/purchase_sheet.h"

#include "base/strings.h"
#include "platform/sheets/notice.h"
#include "platform/sheets/question_sheet.h"

namespace yumblet::platform {
namespace {

using namespace kit;

// The picture of "reg:gold" is "gold", and that of "token:catch" is "token_catch".
Sprite IconOf(const Payout& payout) { return ReplaceAll(ReplaceAll(payout.subtype, "reg:", ""), ":", "_"); }

// The icon's name is derived from the payout's subtype, so a new subtype needs a picture named by
// the rule of IconOf.
Piece PayoutCard(const Payout& payout) {
  return Picture("card").Named("Payout").Size(126, 156).With({
      Icon(IconOf(payout), 84).At(0, 22),
      Caption(fmt::format("{}", payout.quantity)).FontSize(32).At(0, -40),
  });
}

}  // namespace

void OpenPurchaseSheet(const Product& product, std::function<void(bool isAccepted)> onClosed) {
  Pieces payouts;
  // The cards keep the product's order. A product without payouts just leaves the row empty.
  for (const Payout& payout : product.payouts) payouts.push_back(PayoutCard(payout));
  const QuestionSheet::Look look{
      .title = "Test Purchase",
      .body = {Title(product.localizedTitle).Named("Product"), Row(payouts).Gap(12),
               Notice("icon_info", fmt::format("Price: {}\nThis is a test purchase:\nno money is charged.",
                                               product.localizedPrice))},
      .noButton = TextButton("Cancel Button", "Cancel", Skin::Red),
      .yesButton = TextButton("Buy Button", "Buy", Skin::Green),
  };
  Sheet::Open<QuestionSheet>("Purchase Sheet", look, std::move(onClosed));
}

}  // namespace yumblet::platform

/*
 * Builds the offer window for one product from the store's data: title, picture, pitch, one card
 * per payout and a purchase button. The theme is chosen from the first payout alone, while the
 * cards show all of them. An IAPPromoController on the root ties the parts together: it receives
 * the purchase button, runs the animations and closes the window.
 */
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/tween/tweener.h"
#include "game/economy/store/iap_button.h"
#include "game/economy/store/iap_manager.h"
#include "game/economy/store/iap_promo_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

struct Theme {
  Sprite picture;
  std::string pitch;
};

// A bundle is known by what it pays out first.
Theme ThemeOf(const platform::Product& product) {
  // A product without payouts makes at(0) throw. A first item of type Token named "help" gives
  // "help_battery_pack" and the line about neighbors; any other token gets the line about
  // recharging.
  const CurrencyData first = IAPManager::ItemOf(product.payouts.at(0));
  switch (first.type) {
    case CurrencyType::Claw: return {first.name + "_claw_pack", "Don't let them slip away again!"};
    case CurrencyType::Token:
      return {first.name + "_battery_pack",
              first.name == "help" ? "Your neighbors are counting on you!" : "Recharge and keep on catching!"};
    default: return {"offer_chest", "A treasure to speed you on your way!"};
  }
}

// The texts are set a little narrower than the card and may shrink: on a card 129 wide the amount
// has 109 and the name 111.
Piece PayoutCard(const CurrencyData& item, float width) {
  return Picture("card_gold")
      .Named(item.GetDisplayName())
      .Size(width, 190)
      .With({
          Icon(item.GetTextureName(), 80).At(0, 40),
          Caption(fmt::format("x{}", item.amount)).FontSize(36).Shrink().Size(width - 20, 44).At(0, -22),
          Label(item.GetDisplayName()).FontSize(20).Shrink().Size(width - 18, 26).At(0, -59),
      });
}

Piece Payouts(const platform::Product& product) {
  // Up to three cards are 168 wide, and three with two gaps of 8 take 520. Four at 129 with three
  // gaps take 540, exactly the width of the showcase.
  const float width = product.payouts.size() > 3 ? 129 : 168;
  Pieces cards;
  for (const platform::Payout& payout : product.payouts) cards.push_back(PayoutCard(IAPManager::ItemOf(payout), width));
  return Row(std::move(cards)).Gap(8);
}

Piece Showcase(const Theme& theme, IAPPromoController& promo) {
  const Piece floating = Picture(theme.picture).Scale(Vec2(1.55F)).At(0, -6).Do([&promo](Node& node) {
    // The tween yoyos without end, so it is started through the controller of the window and not
    // through anything that outlives it.
    Tween& bob = promo.Animate(node).LocalMoveY(8, 1.3F).SetEase(Ease::InOutSine);
    bob.SetLoops(Tween::kForever, LoopType::Yoyo).Unscaled();
  });
  return Group("Showcase",
               {
                   Sunburst(400, kYellow).At(0, -16),
                   floating,
                   Picture("burst").Size(140, 140).At(196, 84).Rotate(-12).With({Caption("DEAL!").FontSize(34)}),
               })
      .Size(540, 300);
}

}  // namespace

void BuildOfferWindow(Node& root, std::string_view productId) {
  // An unknown product throws here, and one without payouts on the next line, both before anything
  // is added to the root.
  const platform::Product& product = ProductOf(productId);
  const Theme theme = ThemeOf(product);
  // The controller comes before the pieces because the showcase, the button binding, the close
  // action and the opening animation all hold a reference to it.
  auto& promo = root.Add<IAPPromoController>();
  const auto close = [&promo] {
    Sound::Play("pop");
    promo.Close();
  };
  const Piece dialog =
      Dialog(product.localizedTitle,
             {
                 Showcase(theme, promo),
                 Title(theme.pitch).FontSize(34).Shrink().Size(540, 44),
                 Payouts(product),
                 PurchaseButton(product).Size(340, 104).FontSize(48).Bind(promo.iapButton).Set<Image>([](Image& image) {
                   image.isShiny = true;
                 }),
                 CloseButton().Named("Close Offer Button").OnClick(promo, close),
             });
  // The backdrop reaches past the safe area to the screen's edges.
  Group("Offer",
        {
            Wash(kNight.WithAlpha(0.75F)).Solid().Stretch(Padding::All(-400)),
            dialog.Scale(Vec2(0.6F)).Do([&promo](Node& node) {
              // The dialog grows from 0.6 to full size in 0.3 seconds, and OutBack carries it
              // slightly past 1 before it settles.
              promo.Animate(node).Scale(1, 0.3F).SetEase(Ease::OutBack).Unscaled();
            }),
        })
      .Stretch()
      .Fill(root);
}

}  // namespace yumblet

/*
 * Lays out the two windows that offer a video, one for more batteries and one to double a prize.
 * Each builder puts a tree of pieces together, binds the changing ones to fields of its window
 * object, and links the buttons to that object. The window can so fill in texts, picture and
 * countdown without knowing the layout.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/w_double_prize.h"
#include "game/prize_machine/w_no_prize_battery.h"
#include "game/services/ads_loading_indicator.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// Has no size and no receiver yet, since each window sets its own.
Piece WatchButton() { return TextButton("Watch Button", "<sprite name=\"ads_icon\"> Watch", Skin::Green); }

// What a video would bring, with the gain on a sticker.
Piece Showcase(const Piece& picture, std::string gain) {
  const Piece sticker = Icon("burst", 100).Rotate(-10).With({Caption(std::move(gain)).FontSize(42)});
  return Group("Showcase", {Sunburst(290), picture, sticker.At(100, -34)}).Size(300, 180);
}

// The ring of 124 sits in a circle of 138, which leaves a rim of 7 all round. Its radial fill lets
// the window show the time as a shrinking or growing arc.
Piece Countdown(WDoublePrize& window) {
  const Piece ring =
      Icon("ring", 124).Tint(kYellow).Set<Image>([](Image& image) { image.fillMethod = FillMethod::Radial; });
  return Icon("circle", 138)
      .Named("Countdown")
      .Tint(kPlum)
      .With({
          ring.Bind(window.countdownImg),
          Caption().FontSize(68).Bind(window.countdownText),
      });
}

}  // namespace

void BuildNoPrizeBatteryWindow(Node& root, WNoPrizeBattery& window) {
  // The sticker takes its number from the controller's constant, so it reads "+2" and follows any
  // change there. The words given to Reports are what the window gets to tell its buttons apart.
  const Pieces content{
      Showcase(Icon("token_prize", 150), fmt::format("+{}", PrizeMachineSceneController::WATCH_AD_TOKEN_REFILL_AMOUNT)),
      Paragraph().Named("Description").Bind(window.txtDesc),
      Row({
              TextButton("Shop Button", "Shop", Skin::Blue).Width(250).Reports(window, "shop"),
              Column({
                         WatchButton().Width(250).With({AdSpinner()}).Reports(window, "watch"),
                         Label().Named("Limit Text").FontSize(24).Bind(window.limitText),
                     })
                  .Gap(6),
          })
          .Align(kTop),
      CloseButton().Reports(window, "no"),
  };
  Dialog("Out of Batteries", content).AddTo(root);
}

void BuildDoublePrizeWindow(Node& root, WDoublePrize& window) {
  // The prize picture starts empty and is bound for the window to fill. CloseAction is called
  // while the window is being built, and the action it returns is what the click runs.
  const Pieces content{
      Showcase(Icon(Sprite(), 150).Bind(window.prizeImg), "x2"),
      Paragraph().Named("Description").Bind(window.descText),
      Countdown(window),
      WatchButton().Size(320, 96).Reports(window, "watch").Bind(window.watchButton),
      CloseButton().OnClick(window, window.CloseAction()),
  };
  Dialog("Double Prize", content).Gap(18).AddTo(root);
}

}  // namespace yumblet

/*
 * Builds the level-up window's tree and times its opening show with delayed tweens. The window
 * component is added first, because the helpers run their tweens through it and bind texts and an
 * image into its fields. The number's change hangs on kLevelChangeTime and the tap hint on
 * kTapTime, so changing either constant moves its part of the show.
 */
#include <array>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/economy/w_level_up.h"
#include "platform/kit/kit.h"

namespace yumblet {
namespace {

using namespace kit;

constexpr int kSparks = 28;
constexpr std::array kSparkColors{kYellow, kRed, kWhite, kGreen, kPurple, kBlue};

// The window's show is timed from its opening, in seconds.
Piece PopsIn(const Piece& piece, WLevelUp& window, float at) {
  // Scale zero hides the piece until its delay is over. The tween ends at 1, so a piece with a
  // scale of its own would lose it.
  return piece.Scale(Vec2(0)).Do(
      [&window, at](Node& node) { window.Animate(node).Scale(1, 0.45F).SetDelay(at).SetEase(Ease::OutBack); });
}

Piece ShrinksAway(const Piece& piece, WLevelUp& window, float at) {
  return piece.Do(
      [&window, at](Node& node) { window.Animate(node).Scale(0, 0.25F).SetDelay(at).SetEase(Ease::InBack); });
}

// Stars and confetti that fly out from behind the big star when its number changes.
Piece Sparks(WLevelUp& window) {
  Pieces sparks;
  for (int i = 0; i < kSparks; ++i) {
    const float angle = Radians(360.F * static_cast<float>(i) / kSparks);
    // The rays stand 360 / 28, about 12.9, degrees apart. i * 5 % 4 runs 0, 1, 2, 3, so neighbours
    // end at 250, 295, 340 and 385 and the ring is uneven.
    const Vec2 end = Vec2(std::cos(angle), std::sin(angle)) * (250 + 45 * static_cast<float>(i * 5 % 4));
    const Piece spark = Picture(i % 2 == 0 ? "star_particle" : "confetti").Tint(kSparkColors[i % kSparkColors.size()]);
    sparks.push_back(spark.Do([&window, end](Node& node) {
      constexpr float kStart = WLevelUp::kLevelChangeTime;
      window.Animate(node).LocalMove(end, 1.4F).SetDelay(kStart).SetEase(Ease::OutExpo);
      // The turn grows with the sideways distance, so sparks on the left and on the right spin in
      // opposite directions.
      window.Animate(node).Rotate(end.x, 1.4F).SetDelay(kStart);
      // Starts at 2.0 seconds and ends at 2.6, together with the flight.
      window.Animate(*node.Get<Image>()).Fade(0, 0.6F).SetDelay(kStart + 0.8F);
    }));
  }
  return Group("Sparks", std::move(sparks));
}

Piece Star(WLevelUp& window) {
  const Piece number = Caption().FontSize(130).Shrink().Size(180, 160).At(0, -12);
  // Both numbers share one spot. The old one shrinks from 0.95 to 1.2 seconds, and is gone just as
  // the new one starts to grow.
  return Group(
      "Star", {
                  Sunburst(900, Color::Hex(0xb07cff)),
                  Icon("glow", 560).Tint(kCream),
                  Sparks(window),
                  Picture("level_star")
                      .With({
                          ShrinksAway(number.Named("Level Prev Text").Bind(window.levelPrevText), window,
                                      WLevelUp::kLevelChangeTime - 0.25F),
                          PopsIn(number.Named("Level Text").Bind(window.levelText), window, WLevelUp::kLevelChangeTime),
                      }),
              });
}

Piece Reward(WLevelUp& window) {
  return Column({
                    Title("Reward").FontSize(36),
                    Row({Piece("Reward Image").Add<Image>().Bind(window.rewardImage),
                         Caption().Named("Reward Amount").FontSize(68).Bind(window.rewardAmountText)})
                        .Gap(14),
                })
      .Named("Reward")
      .On("card_gold")
      .Width(360)
      .Pad({24, 18, 24, 34})
      .Gap(4);
}

}  // namespace

void BuildLevelUpWindow(Node& root) {
  auto& window = root.Add<WLevelUp>();
  auto& fade = root.Add<CanvasGroup>();
  fade.alpha = 0;
  window.Animate(fade).Fade(1, 0.25F).Unscaled();

  const Piece unlock = Caption().Named("Unlock Text").FontSize(50).Tint(kYellow).Bind(window.unlockText);
  Wash(kNight.WithAlpha(0.9F))
      .Solid()
      .Stretch()
      .With({
          PopsIn(Star(window).At(0, 120), window, 0.1F),
          PopsIn(Ribbon("Level Up!").Width(440).At(0, 385), window, 0),
          PopsIn(unlock.At(0, -110), window, 2),
          PopsIn(Reward(window).At(0, -270), window, 2.4F),
          PopsIn(Caption("Tap to continue").At(0, -470), window, WLevelUp::kTapTime),
      })
      .Fill(root);
}

}  // namespace yumblet

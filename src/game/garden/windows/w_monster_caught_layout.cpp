/*
 * Builds the node tree of the caught-monster dialog and binds its parts to the references of
 * WMonsterCaught. The window's methods then write the texts and start both particle systems
 * through those references, so the tree has to be built before they run.
 */
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "game/garden/windows/w_monster_caught.h"
#include "game/monsters/monster_display.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

namespace {

// No colour is given here, because OnWindowOpened tints the sparkles by rarity. They combine an
// opening burst of 16 with a continuing rate of 14.
ParticleSettings CardSparkles() {
  return {.sprite = "star_particle",
          .burst = 16,
          .rate = 14,
          .startRadius = 130,
          .lifetime = {0.9F, 1.4F},
          .speed = {70, 130},
          .size = {24, 46},
          .endSize = 0.4F,
          .spin = {-120, 120},
          .fadeIn = 0.1F};
}

// Brings its own colours, so the window just plays it. The speeds of up to 1200 are worked against
// by the drag and by the negative vertical gravity.
ParticleSettings Confetti() {
  return {.sprite = "confetti",
          .colors = {kRed, kYellow, kGreen, kBlue, kPurple},
          .burst = 90,
          .lifetime = {1.8F, 2.8F},
          .direction = {20, 160},
          .speed = {400, 1200},
          .gravity = {0, -700},
          .drag = 1.8F,
          .size = {14, 24},
          .spin = {-400, 400}};
}

}  // namespace

void BuildMonsterCaughtWindow(Node& root, WMonsterCaught& window) {
  const Pieces card{
      Sunburst(500),
      Piece("Card Sparkles").Add<ParticleSystem>(CardSparkles()).Bind(window.cardPS),
      MonsterPortrait(1.45F).Bind(window.monsterDisplay).Set<MonsterDisplay>([](auto& display) {
        display.addUIShiny = true;
      }),
  };
  const Pieces content{
      Group("Card", card).Size(500, 420),
      Column({
                 Title().Named("Monster Name").FontSize(60).Shrink().Size(520, 74).Bind(window.monsterNameText),
                 Title().Named("Rarity").FontSize(34).Bind(window.rarityText),
             })
          .Gap(0),
      TextButton("OK Button", "OK", Skin::Red).Width(280).OnClick(window, window.CloseAction()),
      Piece("Confetti").At(0, 120).Add<ParticleSystem>(Confetti()).Bind(window.confettiPS),
  };
  // The dialog's title node doubles as descText, so the heading is whatever InitWithData writes
  // there.
  Dialog("", content).Bind(window.descText, "Title").AddTo(root);
}

}  // namespace yumblet

/*
 * Lays out the respawn dialog and connects it to WRespawnMonsters. The names that the two buttons
 * report have to match the strings that OnButtonClick compares, since an unknown name is ignored
 * there.
 */
#include "game/garden/windows/gem_button.h"
#include "game/garden/windows/w_respawn_monsters.h"

namespace yumblet {

using namespace kit;

void BuildRespawnWindow(Node& root, WRespawnMonsters& window) {
  const Pieces content{
      Icon("alien", 170),
      Paragraph().Named("Message").FontSize(30).Bind(window.descText),
      Row({
          TextButton("No Btn", "No", Skin::Red).Width(250).Reports(window, "no"),
          GemButton("Yes Btn", window.priceText).Reports(window, "respawn"),
      }),
  };
  Dialog("Respawn Monsters", content).AddTo(root);
}

}  // namespace yumblet

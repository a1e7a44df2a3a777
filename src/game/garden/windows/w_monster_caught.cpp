/*
 * Presents a won monster in three stages that share data_. InitWithData stores the data and fills
 * in the texts, OnWindowOpened plays the rarity's fanfare and effects, and OnWindowClosed decides
 * whether the garden starts again. InitWithData has to come first, because the other two read the
 * id and the claim flag from data_.
 */
#include "game/garden/windows/w_monster_caught.h"

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "game/garden/garden_scene_controller.h"
#include "game/monsters/monster_display.h"
#include "game/monsters/monster_rules.h"

namespace yumblet {
namespace {

// By MonsterRarity.
constexpr std::array kFanfares = {"got_monster_common", "got_monster_uncommon", "got_monster_rare",
                                  "got_monster_legendary"};

}  // namespace

void WMonsterCaught::InitWithData(const std::any& data) {
  // The any must hold exactly a WMonsterCaughtData, otherwise any_cast throws std::bad_any_cast.
  data_ = std::any_cast<WMonsterCaughtData>(data);
  monsterDisplay->SetID(data_.id, /*animate=*/true, data_.alreadyMaxExp);
  descText->text = data_.isClaimMonster ? "Your neighbor helped you caught" : "You've just caught";
  const MonsterRarity rarity = MonsterRules::GetRarity(data_.id);
  monsterNameText->text = MonsterRules::GetDisplayName(data_.id, /*withColor=*/true);
  rarityText->text = MonsterRules::InRarityColor(NameOf(rarity), rarity);
}

void WMonsterCaught::OnWindowOpened() {
  const MonsterRarity rarity = MonsterRules::GetRarity(data_.id);
  // The rarity's number is the index into kFanfares, so a new rarity needs an entry at its own
  // position; at() throws without one.
  Sound::Play(kFanfares.at(static_cast<size_t>(rarity)));
  if (rarity > MonsterRarity::Common) {
    // The tint is set before Play so that the opening burst already has it.
    cardPS->startColor = MonsterRules::GetRarityColor(rarity);
    cardPS->Play();
  }
  Invoke(Seconds(0.7F), [] { Sound::Play("upgrade_particle"); });
  Invoke(Seconds(2), [this] {
    confettiPS->Play();
    Sound::Play("firefly_explode");
  });
}

void WMonsterCaught::OnWindowClosed() {
  GardenSceneController* const garden = GardenSceneController::Find();
  // A claimed monster did not come from an attempt of the player's, so the level stays as it is.
  // Find can return null, hence the check.
  if (garden && !data_.isClaimMonster) garden->RestartLevel(false);
}

}  // namespace yumblet

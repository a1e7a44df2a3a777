#include "game/garden/ravine/obstacles_generator.h"

#include <algorithm>
#include <optional>

#include "base/build_info.h"
#include "base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/garden/ravine/explosive.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/stages.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {
namespace {

struct Heights {
  float Draw() const { return Random().Range(from, to); }

  float from;
  float to;
};

// A new firefly comes within this many seconds, and a garden starts with fewer than a hundred divided by it.
constexpr float kExplosiveSeedRate = 10;
// Fireflies cross every stage, from just above the floor to just under the finish line.
constexpr Heights kFireflyHeights{-27, 1.5F};

// Spirits hover in the open air at the top of each stage, above its ledges, where every lift from the stage passes and
// can be steered to one: a spirit calms only what is in the claw, so one that lies in a ledge's pocket, or in the
// middle where the claw comes down, is lost. The first stage's lie between the cliff tops and the finish line.
constexpr Ravine::PerStage<Heights> kSpiritHeights = {{{-1.5F, 2.2F}, {-13, -10}, {-23, -20}}};
// For one, two and three open stages: the percentages of spirits that lie no deeper than each stage.
constexpr Ravine::PerStage<Ravine::PerStage<int>> kSpiritShares = {{{100, 100, 100}, {66, 100, 100}, {50, 83, 100}}};
constexpr int kMaxSpiritDraws = 30;

bool AreFirefliesHidden() { return LocalSaveManager::localData.hideFirefliesCount > 0; }

Ravine::PerStage<int> DrawSpiritsPerStage() {
  const int most = MachineUtilities::GetMachine2Value(false, GardenSceneController::machinesLevel);
  const int count = Random().Range(0, most + 1);
  if (IsDevelopmentBuild()) Log::Info("SPIRITS AMOUNT: {0}", count);
  const auto& shares = kSpiritShares.at(Stages::UnlockedAt(SaveManager::playerData.playerLevel) - 1);
  Ravine::PerStage<int> spirits{};
  for (int i = 0; i < count; ++i)
    ++spirits.at(std::ranges::upper_bound(shares, Random().Range(0, 100)) - shares.begin());
  return spirits;
}

std::optional<Vec2> DrawFreePlace(Heights heights) {
  for (int draw = 0; draw < kMaxSpiritDraws; ++draw) {
    const Vec2 place{Random().Range(-3.1F, 3.1F), heights.Draw()};
    if (!Physics::OverlapCircle(place, 0.25F, MaskOf(Layers::kOverhang))) return place;
  }
  return std::nullopt;
}

}  // namespace

void ObstaclesGenerator::Start() {
  maxExplosives = std::min(5, SaveManager::playerData.playerLevel / 5 + 2);
  if (!TutorialManager::isCaughtSecondMonster || AreFirefliesHidden()) return;

  const int wanted =
      TutorialManager::isCaughtThirdMonster ? Random().Range(0, static_cast<int>(100 / kExplosiveSeedRate)) : 3;
  for (int i = 0; i < std::min(wanted, maxExplosives); ++i) GenerateExplosives(false);
  StartRoutine("Fireflies", KeepFirefliesComing());
  ListenWhileRunning(GetNode().Get<GardenSceneController>()->OnMonsterCaughtAction, [this] { Stop("Fireflies"); });
}

Routine ObstaclesGenerator::KeepFirefliesComing() {
  while (true) {
    co_await Seconds(Random().Range(1.F, kExplosiveSeedRate));
    co_await Until([this] { return Explosive::TotalInstances < maxExplosives; });
    if (!AreFirefliesHidden()) GenerateExplosives(true);
  }
}

void ObstaclesGenerator::GenerateExplosives(bool fromSides) {
  constexpr float kEdge = Constants::SCREEN_HORIZONTAL_EDGE;
  constexpr std::array kSides{-Explosive::kSideX, Explosive::kSideX};
  const float x = fromSides ? Random().Pick(kSides) : Random().Range(-kEdge, kEdge);
  Templates::Instantiate("firefly").position = {x, kFireflyHeights.Draw()};
}

void ObstaclesGenerator::GenerateEnergies() { StartRoutine(PlaceSpirits()); }

Routine ObstaclesGenerator::PlaceSpirits() {
  const Ravine::PerStage<int> spirits = DrawSpiritsPerStage();
  for (size_t stage = 0; stage < spirits.size(); ++stage) {
    for (int i = 0; i < spirits.at(stage); ++i) {
      co_await Seconds(0.5F);
      if (const auto place = DrawFreePlace(kSpiritHeights.at(stage))) {
        Templates::Instantiate("energy_spirit").position = *place;
      }
    }
  }
}

}  // namespace yumblet

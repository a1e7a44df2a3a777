#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Lets fireflies and energy spirits into the ravine. It sits on the node of the GardenSceneController.
class ObstaclesGenerator : public Component {
 public:
  // Makes one firefly, beside the view or within it.
  void GenerateExplosives(bool fromSides);
  // Spreads this attempt's spirits over the open stages, one after the other.
  void GenerateEnergies();

  int maxExplosives = 5;

 private:
  void Start() override;

  Routine KeepFirefliesComing();
  Routine PlaceSpirits();
};

}  // namespace yumblet

#pragma once

#include "game/data/table.h"

namespace yumblet {

struct TutorialDataRow {
  // The id of the tutorial that the step belongs to.
  std::string _Tutorial;
  // The guide's height above the camera's centre in world units; 100 keeps it out of sight.
  float _YPosition;
  // The trigger that shows the step. Without one, the step starts the tutorial or follows a tap.
  std::string _AppearTrigger;
  // The trigger that ends the step; "tapped" is a tap anywhere.
  std::string _HideTrigger;
  // What the step asks of the game when it appears and when it hides, if anything.
  std::string _AppearAction;
  std::string _HideAction;
  // The pointing hand's animation and the name of the object that it points at; both are empty for no hand.
  std::string _HandAnim;
  std::string _HandAt;
  // What the guide says; empty when only the hand points.
  std::string _Text;
};

// The script of the tutorials: one row for each step, the steps of a tutorial together and in order.
struct TutorialData : Table<TutorialDataRow> {
  static const TutorialData& Instance();
};

}  // namespace yumblet

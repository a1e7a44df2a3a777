#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace yumblet {

class Image;
class Text;

// One machine's row in WMachines: its level and effect, and the price of its next upgrade.
class MachineUIController : public Component {
 public:
  explicit MachineUIController(int machineIdx) : idx_(machineIdx) {}

  // Shows the machine as it is now.
  void Init();
  // "upgrade".
  void OnButtonClick(std::string_view btnName);

  Ref<Image> displayImg;
  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<Text> levelText;
  Ref<Text> progressText;
  // One mark for each level.
  std::vector<Ref<Image>> progressBars;
  // The price and the button.
  Ref<Node> shardsNeededPanel;
  Ref<Text> costText;
  // By ShardType.
  std::vector<Ref<Text>> shardsNeededTexts;
  Ref<Image> upgradeBtnImg;
  Ref<Text> upgradeBtnText;
  Ref<Text> lockedInfo;

 private:
  void ShowProgress(int level, bool canUpgrade);
  void ShowCost(int level, bool canUpgrade) const;

  int idx_;
};

}  // namespace yumblet

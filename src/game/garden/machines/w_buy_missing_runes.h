#pragma once

#include <string_view>
#include <vector>

#include "game/ui/window.h"

namespace yumblet {

class Text;

// Sells the runes that an upgrade lacks for gems. Its data is the upgrade's cost: a std::vector<int> by ShardType.
class WBuyMissingRunes : public Window {
 public:
  void InitWithData(const std::any& data) override;
  // "buy".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> descText;
  // By ShardType. Each text's parent also holds the rune's picture.
  std::vector<Ref<Text>> shardsNeededTexts;
  Ref<Text> priceText;
  Ref<Node> gemsPanel;

 private:
  void Buy();

  std::vector<int> missing_;
  int totalPrice_ = 0;
};

void BuildBuyMissingRunesWindow(Node& root, WBuyMissingRunes& window);

}  // namespace yumblet

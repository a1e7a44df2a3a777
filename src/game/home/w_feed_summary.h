#pragma once

#include <array>
#include <string_view>

#include "game/home/items_produced.h"
#include "game/ui/window.h"

namespace yumblet {

class ItemInfoUIController;
class MonsterDisplay;

// Lists what a feeding has brought, and offers a video that pays it once more. Its record is an ItemsProduced.
class WFeedSummary : public Window {
 public:
  struct Entry {
    Ref<Node> root;
    Ref<MonsterDisplay> monsterDisplay;
    Ref<ItemInfoUIController> itemInfo;
  };

  void InitWithData(const std::any& data) override;
  void OnWindowClosed() override;
  // "double".
  void OnButtonClick(std::string_view btnName);

  // By home slot.
  std::array<Entry, Constants::MAX_MONSTERS_IN_HOME> entries;
  Ref<Node> doubleButton;

 private:
  // The video has earned its reward even if the window has gone meanwhile.
  static void PayAgain(const ItemsProduced& items, Ref<WFeedSummary> window);
  void ShowItems(int timesPaid);

  ItemsProduced itemsProduced_;
};

void BuildFeedSummaryWindow(Node& root, WFeedSummary& window);

}  // namespace yumblet

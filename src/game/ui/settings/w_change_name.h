#pragma once

#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class TextField;

// Sets the name that neighbours see. Its optional record is a bool: when true, only a name closes the window.
class WChangeName : public Window {
 public:
  static constexpr int kMaxNameLength = 20;

  void InitWithData(const std::any& data) override;
  void OnWindowActivated() override;
  void OnButtonClick(std::string_view btnName);

  Ref<TextField> nameInput;
  Ref<Node> cancelBtn;
};

void BuildChangeNameWindow(Node& root, WChangeName& window);

}  // namespace yumblet

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/button.h"

namespace yumblet {

class Text;

// A button that opens a list of options to choose one from. A touch anywhere else closes the list.
class Dropdown : public Button {
 public:
  // A change raises `onValueChanged`.
  void SetValue(int index);
  // Throws when `value` names no option.
  const std::string& Chosen() const { return options.at(static_cast<size_t>(value)); }

  std::vector<std::string> options;
  int value = 0;
  Event<int> onValueChanged;

  // Optional: shows the chosen option.
  Ref<Text> label;
  // A node below this one, active only while open, and then drawn over every canvas.
  Ref<Node> list;
  // The list or a node within it, with a layout. At each opening it gets one row for each option, named after it.
  Ref<Node> rows;
  // Gives a fresh row its size and its looks. The dropdown adds the Button if this does not.
  std::function<void(Node& row, const std::string& option)> buildRow;

 private:
  void Start() override;
  void LateUpdate() override { ShowChoice(); }
  void OnClick() override;
  void Open();
  void ShowChoice();
};

}  // namespace yumblet

#pragma once

#include <array>
#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

// Asks for one to five stars: a good rating leads to the store, a poor one to a feedback mail. Its record is a bool,
// which tells it to quit the game when it closes.
class WReview : public Window {
 public:
  static constexpr int kMaxStars = 5;

  // Whether the game should offer this window by itself now.
  static bool CheckForAutoReviewPopUp();
  // Opens the window for a prompt that was due, and puts the prompt to rest.
  static void ShowDuePrompt(bool quitOnClose);

  void InitWithData(const std::any& data) override;
  void OnWindowClosed() override;
  void OnButtonClick(std::string_view btnName);
  void SetStars(int stars);

  std::array<Ref<Node>, kMaxStars> starIcons;

 private:
  int stars_ = kMaxStars;
  bool quitOnClose_ = false;
};

void BuildReviewWindow(Node& root, WReview& window);

}  // namespace yumblet

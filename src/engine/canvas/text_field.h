#pragma once

#include <string>

#include "engine/canvas/widget.h"

namespace yumblet {

class Text;

// One line of text that the player edits after touching it. It is shown literally, whatever tags it holds.
class TextField : public Widget {
 public:
  // UTF-8. Assigning it tells nobody and puts the caret at its end.
  std::string text;
  // How many characters can be typed; 0 for any number.
  int characterLimit = 0;
  bool isPassword = false;
  // The player has changed the text.
  Event<std::string> onValueChanged;
  // The player has pressed Enter.
  Event<std::string> onSubmit;

  // The field sizes the label and moves it inside its parent, which should have a Mask, to keep the caret in view.
  Ref<Text> label;
  // Optional: active while the text is empty.
  Ref<Node> placeholder;
  // Optional: a thin sibling of the label, which the field places and blinks.
  Ref<Node> caret;

 private:
  void Start() override { Show(); }
  void LateUpdate() override { Show(); }
  void OnPress(const Finger& finger) override;
  bool TakesText() const override { return true; }
  void OnText(std::string_view typed) override;
  void OnKey(EditKey key) override;

  void AdoptAssignedText();
  void MoveCaret(size_t to);
  void Replace(size_t from, size_t to, std::string_view with);
  std::string Displayed(size_t length) const;
  float WidthUpTo(size_t length);
  void Show();

  // The text as the field last knew it, and the caret as a count of its bytes.
  std::string known_;
  size_t caretAt_ = 0;
  float caretX_ = 0;
  float textWidth_ = 0;
  double caretMovedAt_ = 0;
};

}  // namespace yumblet

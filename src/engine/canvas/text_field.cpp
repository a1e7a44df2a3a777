/*
 * Keeps a string, a caret counted in bytes and their measured widths in step, and shows them
 * through a label that slides inside its parent. Input handlers first adopt any text assigned from
 * outside, so that the caret fits the current string, and then edit through `Replace` or move
 * through `MoveCaret`. Those store the widths that `Show` reuses each frame.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/game_time.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

constexpr std::string_view kPasswordDot = "•";
constexpr double kBlinkPeriod = 1;
// Keeps the caret clear of the mask at both ends, in canvas units.
constexpr float kCaretRoom = 3;

bool IsControl(char byte) { return static_cast<uint8_t>(byte) < 0x20 || byte == 0x7f; }

size_t Before(std::string_view text, size_t at) {
  while (at > 0) {
    --at;
    if (StartsCharacter(text[at])) break;
  }
  return at;
}

}  // namespace

void TextField::AdoptAssignedText() {
  if (text == known_) return;
  known_ = text;
  MoveCaret(text.size());
}

std::string TextField::Displayed(size_t length) const {
  const std::string_view piece = std::string_view(text).substr(0, length);
  if (!isPassword) return std::string(piece);
  std::string dots;
  for (int left = CountCharacters(piece); left > 0; --left) dots += kPasswordDot;
  return dots;
}

// Measured against a mark behind it, because a text's width leaves out the blanks at its end.
float TextField::WidthUpTo(size_t length) {
  if (!label) return 0;
  label->richText = label->wrap = label->autoSize = false;
  const auto measure = [this](std::string piece) {
    // This overwrites what the label shows; `Show` writes the whole text back.
    label->text = std::move(piece) + '|';
    return label->PreferredSize(kUnlimited).x;
  };
  return measure(Displayed(length)) - measure({});
}

void TextField::MoveCaret(size_t to) {
  caretAt_ = to;
  caretX_ = WidthUpTo(to);
  textWidth_ = WidthUpTo(text.size());
  // Restarts the blink, so that the caret is visible right after it moves.
  caretMovedAt_ = Time::Now(TimeBase::Unscaled);
}

void TextField::Replace(size_t from, size_t to, std::string_view with) {
  if (from == to && with.empty()) return;
  // Both copies change together, so `AdoptAssignedText` does not take an edit for an outside
  // assignment and move the caret to the end.
  known_ = text.replace(from, to - from, with);
  MoveCaret(from + with.size());
  onValueChanged(std::string(text));
}

void TextField::OnPress(const Finger& finger) {
  AdoptAssignedText();
  if (!label) return;
  const float x = (ScreenTransformOf(label->GetNode()).Inverse() * finger.screenPosition).x;
  size_t nearest = 0;
  for (size_t next = CharacterAfter(text, 0); next != nearest; next = CharacterAfter(text, next)) {
    // The middle of a character decides the side: between edges at 0 and 10, a touch at 4 goes
    // before it and one at 6 after it.
    if (x < (WidthUpTo(nearest) + WidthUpTo(next)) / 2) break;
    nearest = next;
  }
  MoveCaret(nearest);
}

void TextField::OnText(std::string_view typed) {
  AdoptAssignedText();
  std::string accepted;
  int count = CountCharacters(text);
  for (size_t at = 0; at < typed.size() && (characterLimit <= 0 || count < characterLimit);
       at = CharacterAfter(typed, at)) {
    if (IsControl(typed[at]) || !StartsCharacter(typed[at])) continue;
    accepted += typed.substr(at, CharacterAfter(typed, at) - at);
    ++count;
  }
  Replace(caretAt_, caretAt_, accepted);
}

void TextField::OnKey(EditKey key) {
  AdoptAssignedText();
  switch (key) {
    // At the start both ends of the range are 0, and `Replace` returns without raising an event.
    case EditKey::Backspace: return Replace(Before(text, caretAt_), caretAt_, {});
    case EditKey::Delete: return Replace(caretAt_, CharacterAfter(text, caretAt_), {});
    case EditKey::Left: return MoveCaret(Before(text, caretAt_));
    case EditKey::Right: return MoveCaret(CharacterAfter(text, caretAt_));
    case EditKey::Home: return MoveCaret(0);
    case EditKey::End: return MoveCaret(text.size());
    case EditKey::Enter: return onSubmit(std::string(text));
  }
}

void TextField::Show() {
  AdoptAssignedText();
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  label->richText = label->wrap = label->autoSize = false;
  label->align.horizontal = HorizontalAlign::Left;
  label->text = Displayed(text.size());

  Node& line = label->GetNode();
  const bool isEditing = HasFocus() && IsInteractable();
  const float room = line.Parent()->Size().x - 2 * kCaretRoom;
  // Shifts the line left just enough to show the caret: in a parent 106 wide, with 100 of room, a
  // caret at 130 gives -27 and so appears at 103, 3 short of the edge.
  const float left = kCaretRoom - (isEditing ? std::max(0.F, caretX_ - room) : 0);
  line.anchorMin = {0, 0};
  line.anchorMax = {0, 1};
  line.pivot = {0, 0.5F};
  line.size = {textWidth_, 0};
  line.position = {left, 0};

  if (!caret) return;
  const double blink = std::fmod(Time::Now(TimeBase::Unscaled) - caretMovedAt_, kBlinkPeriod);
  caret->SetActive(isEditing && blink < kBlinkPeriod / 2);
  caret->anchorMin.x = caret->anchorMax.x = 0;
  caret->position.x = left + caretX_;
}

}  // namespace yumblet

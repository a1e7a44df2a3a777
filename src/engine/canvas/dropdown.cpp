/*
 * A click opens or closes the list. Each opening builds the rows afresh from `options`, and a
 * row's click closes the list and goes through SetValue. LateUpdate rewrites the label, so direct
 * changes to `value` or `options` show as well.
 */
#include "engine/canvas/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/input/touch.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

constexpr int kListOrder = 30000;

}  // namespace

void Dropdown::Start() {
  list->SetActive(false);
  list->Add<Canvas>(kListOrder, CanvasMode::Nested);
  ShowChoice();
  Listen(Touch::OnFingerDown, [this](const Finger& finger) {
    if (!list->IsActive()) return;
    const Node* const touched = HitTest(finger.screenPosition);
    // The dropdown's own button counts as inside. Were the list closed here by that touch, the
    // click that follows would open it again.
    if (!touched || !touched->IsWithin(GetNode())) list->SetActive(false);
  });
}

void Dropdown::SetValue(int index) {
  if (index != std::exchange(value, index)) onValueChanged(index);
}

void Dropdown::OnClick() {
  list->IsActive() ? list->SetActive(false) : Open();
  Button::OnClick();
}

void Dropdown::Open() {
  for (Node* row : rows->Children()) {
    if (row->Get<Button>()) row->Destroy();
  }
  for (size_t index = 0; index < options.size(); ++index) {
    Node::Create(options[index], rows.Get(), [&](Node& row) {
      buildRow(row, options[index]);
      Button& button = row.GetOrAdd<Button>();
      button.Listen(button.onClick, WhileAlive([this, index] {
                      list->SetActive(false);
                      SetValue(static_cast<int>(index));
                    }));
    });
  }
  list->SetActive(true);
}

void Dropdown::ShowChoice() {
  // A negative `value` turns into a huge size_t and fails the range test too, which keeps Chosen
  // from throwing.
  if (label) label->text = static_cast<size_t>(value) < options.size() ? Chosen() : "";
}

}  // namespace yumblet

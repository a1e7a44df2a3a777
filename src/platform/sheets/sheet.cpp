/*
 * Holds what the sheets share: Build lays a subclass's Content over the game and captures the back
 * key, and Close undoes both.
 */
#include "platform/sheets/sheet.h"

#include "engine/input/back_key.h"
#include "engine/tween/tweener.h"
#include "platform/kit/kit.h"

namespace yumblet::platform {
namespace {

using namespace kit;

// Above every canvas of the game.
constexpr int kSortingOrder = 1'000'000;

}  // namespace

void Sheet::Build(Node& root) {
  root.KeepAcrossScenes();
  ScreenCanvas(root.name, kSortingOrder, {Wash(kNight.WithAlpha(0.85F)).Solid().Stretch(), Content()}).Fill(root);
  backKey_ = BackKey::Capture([this] { Dismiss(); });
}

Piece Sheet::PopUp(std::string title, Pieces children) {
  // Grows from 0.85 to full size on unscaled time, so it also plays while the time scale is zero.
  return Dialog(std::move(title), std::move(children))
      .With({CloseButton().OnClick(*this, [this] { Dismiss(); })})
      .Scale(Vec2(0.85F))
      .Do([this](Node& dialog) { Animate(dialog).Scale(1, 0.2F).SetEase(Ease::OutBack).Unscaled(); });
}

void Sheet::Close(const Action& answer) {
  // An inactive node marks a sheet that is already closed, so a second tap in the same frame gives
  // no second answer.
  if (!GetNode().IsActive()) return;
  backKey_.End();
  GetNode().SetActive(false);
  GetNode().Destroy();
  // Comes last, so the answer finds the back key released and the sheet hidden.
  if (answer) answer();
}

}  // namespace yumblet::platform

/*
 * Lays out a caller's title and body above two buttons. Both buttons and Dismiss lead to Answer,
 * which closes the sheet and passes the choice on.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/kit/kit.h"
#include "platform/sheets/sheet.h"

namespace yumblet::platform {

// A dialog that ends in a yes or a no. Backing out is a no.
class QuestionSheet : public Sheet {
 public:
  struct Look {
    std::string title;
    kit::Pieces body;
    // The buttons come without a click handler of their own; Content attaches the answers.
    kit::Piece noButton;
    kit::Piece yesButton;
  };

  QuestionSheet(Look look, std::function<void(bool)> onClosed)
      : look_(std::move(look)), onClosed_(std::move(onClosed)) {}

 private:
  kit::Piece Content() override {
    const kit::Piece buttons = kit::Row({look_.noButton.OnClick(*this, [this] { Answer(false); }),
                                         look_.yesButton.OnClick(*this, [this] { Answer(true); })});
    return PopUp(look_.title, look_.body).With({buttons});
  }

  void Dismiss() override { Answer(false); }
  void Answer(bool isYes) {
    Close([&] { onClosed_(isYes); });
  }

  // The sheet's own copy, so the caller's look may go once the sheet is made.
  Look look_;
  std::function<void(bool)> onClosed_;
};

}  // namespace yumblet::platform

/*
 * Puts a text in a pop-up with one button that leaves and one that runs the caller's `copy`. The
 * sheet holds its own strings and callback, so they last as long as it does. The status label is
 * bound while Content builds the pieces, and Copy later rewrites it with the outcome.
 */
#include "platform/sheets/share_sheet.h"

#include "engine/text/text.h"
#include "platform/kit/kit.h"
#include "platform/sheets/sheet.h"

namespace yumblet::platform {
namespace {

using namespace kit;

class ShareSheet : public Sheet {
 public:
  ShareSheet(std::string subject, std::string text, std::function<bool()> copy)
      : subject_(std::move(subject)), text_(std::move(text)), copy_(std::move(copy)) {}

 private:
  Piece Content() override {
    const Piece message = Paragraph(Text::Literal(text_)).Named("Message").FontSize(26).Width(488);
    const Pieces body{
        Title(Text::Literal(subject_)).Named("Subject").FontSize(38),
        Column({message}).On("card").Pad({26, 24, 26, 32}),
        Label("Copy this, and send it any way you like.").Named("Status").FontSize(25).Bind(status_),
        Row({TextButton("Done Button", "Done", Skin::Blue).OnClick(*this, [this] { Dismiss(); }),
             TextButton("Copy Button", "Copy", Skin::Green).OnClick(*this, [this] { Copy(); })}),
    };
    return PopUp("Share", body);
  }

  void Dismiss() override { Close(); }

  // Leaves the sheet open either way, so the player can try again after a failure. Each press
  // calls `copy_` anew, and its message replaces the one before.
  void Copy() {
    const bool isCopied = copy_();
    status_->text = isCopied ? "Copied! Paste it into a message." : "Sorry, it could not be copied.";
    status_->color = isCopied ? kPlum : kRed;
  }

  std::string subject_;
  std::string text_;
  std::function<bool()> copy_;
  Ref<Text> status_;
};

}  // namespace

void OpenShareSheet(const std::string& subject, const std::string& text, std::function<bool()> copy) {
  Sheet::Open<ShareSheet>("Share Sheet", subject, text, std::move(copy));
}

}  // namespace yumblet::platform

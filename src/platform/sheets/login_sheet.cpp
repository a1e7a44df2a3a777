/*
 * Shows a form for a name and a password and sends them to the accounts service, to log in or to
 * make an account. Send locks the form and OnAnswer takes the reply: success closes the sheet with
 * the login, and anything else unlocks the form for another try. Both outcomes, and backing out,
 * reach the caller through onClosed_.
 */
#include "platform/sheets/login_sheet.h"

#include "base/strings.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text_field.h"
#include "engine/text/text.h"
#include "platform/sheets/notice.h"
#include "platform/sheets/sheet.h"

namespace yumblet::platform {
namespace {

using namespace kit;

class LoginSheet : public Sheet {
 public:
  using Callback = std::function<void(const std::optional<cloud::SocialLogin>&)>;

  LoginSheet(cloud::SocialAccounts& accounts, Callback onClosed)
      : accounts_(accounts), onClosed_(std::move(onClosed)) {}

 private:
  enum class Request { LogIn, Create };

  Piece Content() override {
    const Piece notice =
        Notice("icon_lock", "This is Yumblet's own account. Never enter the password of another service here.");
    const Piece create = TextButton("Create Account Button", "New Account", Skin::Green).Width(290);
    const Piece logIn = TextButton("Log In Button", "Log In", Skin::Blue).Width(230);
    const Piece form = Column({
        Field("Name Field", "Name").Width(540).Bind(name_),
        Field("Password Field", "Password").Width(540).Bind(password_),
        // In a box of a fixed height, so that a message never moves the buttons under the finger.
        Group("Status", {Paragraph().FontSize(25).Shrink().Stretch().Bind(status_)}).Size(540, 62),
        Row({create.OnClick(*this, [this] { Send(Request::Create); }),
             logIn.OnClick(*this, [this] { Send(Request::LogIn); })}),
    });
    return PopUp("Yumblet Account", {notice, form.Gap(16).Add<CanvasGroup>().Bind(form_)});
  }

  // Needs the fields that Content binds, so the content must be built first.
  void Awake() override {
    name_->characterLimit = cloud::kMaxNameLength;
    password_->characterLimit = cloud::kMaxPasswordLength;
    password_->isPassword = true;
    Listen(name_->onSubmit, [this](const std::string&) { password_->Focus(); });
    // Submitting the password logs in; a new account takes a press of its own button.
    Listen(password_->onSubmit, [this](const std::string&) { Send(Request::LogIn); });
    ShowStatus(
        fmt::format("New here? Pick a name and a password of at least {} characters.", cloud::kMinPasswordLength),
        kInk);
    name_->Focus();
  }

  void Dismiss() override {
    // An empty result tells the caller that the player backed out.
    Close([this] { onClosed_(std::nullopt); });
  }

  void Send(Request request) {
    // Spaces around the name are dropped, but those in the password count and are sent as typed.
    const std::string name(Trim(name_->text));
    const std::string& password = password_->text;
    // One request at a time, whether a button or the password field asks for it.
    if (!form_->interactable) return;
    if (name.empty() || password.empty()) return ShowStatus("Please enter a name and a password", kRed);

    // Locked before the request is made, so that the answer, whenever it comes, is what unlocks
    // the form and has the last word in the status.
    form_->interactable = false;
    ShowStatus("One moment...", kInk);
    WhenDone(request == Request::Create ? accounts_.Create(name, password) : accounts_.LogIn(name, password),
             [this](const Task<cloud::SocialLogin>& answer) { OnAnswer(answer); });
  }

  void OnAnswer(const Task<cloud::SocialLogin>& answer) {
    if (answer.Succeeded()) return Close([&] { onClosed_(answer.Result()); });
    form_->interactable = true;
    // Only a failed task has its own message shown. Any other end without success gets the general
    // text.
    const bool wasRefused = answer.Status() == TaskStatus::Failed;
    ShowStatus(wasRefused ? answer.Error().message : "That did not work. Please try again", kRed);
  }

  void ShowStatus(std::string_view text, Color color) {
    status_->text = Text::Literal(text);
    status_->color = color;
  }

  // Held by reference, so the accounts must outlive the sheet.
  cloud::SocialAccounts& accounts_;
  Callback onClosed_;
  // Locked while the cloud has yet to answer.
  Ref<CanvasGroup> form_;
  Ref<TextField> name_;
  Ref<TextField> password_;
  Ref<Text> status_;
};

}  // namespace

// Callback must stay the same type as the one in the header, or this would define another overload
// and leave the declared one without a body.
void OpenLoginSheet(cloud::SocialAccounts& accounts, LoginSheet::Callback onClosed) {
  Sheet::Open<LoginSheet>("Login Sheet", accounts, std::move(onClosed));
}

}  // namespace yumblet::platform

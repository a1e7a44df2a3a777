/*
 * Plays a clip over the game and turns what the player does into reports. Each frame adds unscaled
 * time to `watched_`, from which Show draws clip, bar and countdown. At Clip::kSeconds the sheet
 * closes with Finished and then Closed true, while leaving early gives Closed false alone. Both
 * ways go through Sheet::Close, so only the first of them reports.
 */
#include "platform/sheets/video_sheet.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "platform/kit/kit.h"
#include "platform/sheets/clip.h"
#include "platform/sheets/sheet.h"

namespace yumblet::platform {
namespace {

using namespace kit;
using Kind = VideoReport::Kind;

class VideoSheet : public Sheet {
 public:
  explicit VideoSheet(std::function<void(const VideoReport&)> report) : report_(std::move(report)) {}

 private:
  Piece Content() override {
    const Piece screen = Group("Clip").Stretch().Add<Clip>().Bind(clip_);
    const Pieces controls{
        screen.OnClick(*this, [this] { report_({Kind::Clicked}); }).Set<Button>([](Button& button) {
          // The clip fills the screen and is itself the button, so it keeps its size when pressed.
          button.pressedScale = 1;
        }),
        Bar(540).Anchor(kTop, -50, -60).Bind(progress_, "Fill").Bind(countdown_),
        CloseButton().Anchor(kTop, 290, -62).OnClick(*this, [this] { Dismiss(); }),
    };
    return Group("Player", controls).Stretch();
  }

  // Draws time zero, an empty bar and the full countdown, before any time is added.
  void Start() override { Show(); }

  void Update() override {
    watched_ += Time::Delta(TimeBase::Unscaled);
    Show();
    if (watched_ < Clip::kSeconds) return;
    Close([this] {
      report_({Kind::Finished});
      report_({Kind::Closed, true});
    });
  }

  void Dismiss() override {
    Close([this] { report_({Kind::Closed, false}); });
  }

  void Show() {
    clip_->ShowAt(watched_);
    progress_->fillAmount = watched_ / Clip::kSeconds;
    // Rounds up, so 4.2 seconds left show as 5.
    countdown_->text = fmt::format("Reward in {}", std::ceil(Clip::kSeconds - watched_));
  }

  std::function<void(const VideoReport&)> report_;
  float watched_ = 0;
  Ref<Clip> clip_;
  Ref<Image> progress_;
  Ref<Text> countdown_;
};

}  // namespace

void OpenVideoSheet(std::function<void(const VideoReport&)> report) {
  Sheet::Open<VideoSheet>("Video Sheet", std::move(report));
}

}  // namespace yumblet::platform

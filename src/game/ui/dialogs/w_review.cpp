/*
 * Collects a star rating and sends the player to the store page or to a support mail, depending on
 * the count. It can also quit the application when it closes, as whoever shows it decides.
 */
#include "game/ui/dialogs/w_review.h"

#include "engine/application.h"
#include "engine/audio/sound.h"
#include "game/core/core.h"
#include "game/player/local_save_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr int kPromptDueStep = 2;
constexpr int kFewestStarsForStore = 4;

}  // namespace

bool WReview::CheckForAutoReviewPopUp() { return LocalSaveManager::localData.triggerReviewStep == kPromptDueStep; }

// Resets the step to 0 and saves it, so CheckForAutoReviewPopUp no longer reports the prompt as
// due. The flag travels as window data and must stay a bool for the cast in InitWithData.
void WReview::ShowDuePrompt(bool quitOnClose) {
  Core::Instance().windowManager->ShowWindow("WReview", quitOnClose);
  LocalSaveManager::localData.triggerReviewStep = 0;
  LocalSaveManager::SaveToDisk();
}

void WReview::InitWithData(const std::any& data) { quitOnClose_ = std::any_cast<bool>(data); }

void WReview::SetStars(int stars) {
  stars_ = stars;
  // Three stars light indices 0 to 2 and put out the rest.
  for (int idx = 0; idx < kMaxStars; ++idx) starIcons[idx]->SetActive(idx < stars);
}

void WReview::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "rate") return;

  // Four stars open the store page, three the mail.
  if (stars_ >= kFewestStarsForStore) {
    Utilities::OpenAppStorePage();
  } else {
    Utilities::OpenSupportMail(fmt::format("Yumblet Feedback - {}★", stars_),
                               "Please let us know what could we improve to make the game better:\r\n");
  }
  Controller().CloseWindow();
  Core::Instance().analyticsManager->LogEvent("submit_rating", "stars", stars_);
}

void WReview::OnWindowClosed() {
  if (quitOnClose_) Application::Quit();
}

}  // namespace yumblet

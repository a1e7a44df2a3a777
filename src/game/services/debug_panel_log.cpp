/*
 * Keeps the end of the log as one string and shows it in pages. AppendOverlayDebugText adds a line
 * and trims the front: to the exact limit while the overlay is not running, otherwise through
 * RefreshOverlay, which also updates the text and page number. characterCount_ must stay equal to
 * the number of characters in debugText_, so cuts go through DropOldest.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/utf8.h"
#include "cloud/layout.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/player/cloud_path.h"
#include "game/player/firebase_manager.h"
#include "game/services/debug_panel_controller.h"
#include "game/ui/widgets/panel_controller.h"

namespace yumblet {

void DebugPanelController::AppendOverlayDebugText(std::string_view text) {
  debugText_.append(text).push_back('\n');
  // The limit counts characters, not bytes, and the 1 is for the line break.
  characterCount_ += CountCharacters(text) + 1;
  if (overlayDebugText->IsRunning()) return RefreshOverlay();

  size_t excess = 0;
  for (int count = characterCount_; count > debugTextMaxCharacterCount; --count) {
    // Steps one whole character at a time, so the cut never splits a UTF-8 sequence. With 20003
    // characters it takes three steps, and excess ends as the byte offset of the fourth.
    excess = CharacterAfter(debugText_, excess);
  }
  DropOldest(excess);
}

void DebugPanelController::DropOldest(size_t bytes) {
  // Must come before the erase, while the bytes to be counted are still there.
  characterCount_ -= CountCharacters(std::string_view(debugText_).substr(0, bytes));
  debugText_.erase(0, bytes);
}

// While somebody reads, the log loses a whole page at a time, so that the lines keep their places.
void DebugPanelController::RefreshOverlay() {
  Text& overlay = *overlayDebugText;
  // Read before the text changes, because new lines can add pages. A reader on the last page
  // follows the log to its new end; a reader elsewhere keeps the page number.
  const bool isOnLastPage = overlay.page >= overlay.PageCount();
  // PageEnd is an offset into the text on display. It fits the log only while that text is still
  // the log's beginning, which is no longer so if the front was cut while the overlay was closed.
  if (characterCount_ > debugTextMaxCharacterCount && debugText_.starts_with(overlay.text)) {
    DropOldest(overlay.PageEnd(1));
  }
  overlay.text = debugText_;
  ShowPage(isOnLastPage ? overlay.PageCount() : overlay.page);
}

void DebugPanelController::ShowPage(int page) {
  const int count = overlayDebugText->PageCount();
  // Turning past either end stays on the first or last page: with 5 pages, 0 becomes 1 and 6
  // becomes 5.
  overlayDebugText->page = std::clamp(page, 1, count);
  pageText->text = fmt::format("{} / {}", overlayDebugText->page, count);
}

void DebugPanelController::OverlayDebugTextNextPage() { ShowPage(overlayDebugText->page + 1); }

void DebugPanelController::OverlayDebugTextPrevPage() { ShowPage(overlayDebugText->page - 1); }

void DebugPanelController::ShowOverlay() {
  overlayDebugTextPC->TweenIn();
  RefreshOverlay();
}

void DebugPanelController::ToggleOverlay() {
  if (overlayDebugTextPC->isTweening) return;
  debugPanelPC->TweenOut();
  overlayDebugTextPC->tweenedIn ? overlayDebugTextPC->TweenOut() : ShowOverlay();
}

void DebugPanelController::ShowError() {
  if (!GetNode().IsActive()) return;
  ShowOverlay();
  debugPanelPC->TweenIn();
}

void DebugPanelController::LogAllDebugTextToServer() const {
  const FirebaseManager& firebase = *Core::Instance().firebaseManager;
  // Without a signed-in user there is no id to build the path from, so nothing is sent.
  if (firebase.user) firebase.At(CloudPath({cloud::kPurchases, firebase.UserId(), "debug"})).Set(debugText_);
}

}  // namespace yumblet

// The public-data handler's inbox of neighbour requests.

#include "game/services/notifications_manager.h"
#include "game/social/neighbours.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"

namespace yumblet {

using namespace social;

namespace {

void ShowLimitInfo(std::string message) { Windows().ShowInfo(std::move(message), "Neighbor Limit Reached"); }

}  // namespace

void PublicDataHandler::InitRequestsData() {
  requestsData.clear();
  // Remembers the generation in which listening began. An event that arrives after the generation
  // has changed is dropped, or it would overwrite what the newer one has stored.
  const auto hear = [this, generation = Core::Instance().Generation()](const cloud::ListenerEvent& event) {
    if (generation != Core::Instance().Generation()) return;
    event.error ? Log::Error("{}", event.error->message) : OnRequestsUpdate(event.snapshot);
  };
  // The callback changes the handler's map and fires its events, so it is passed on to the main
  // thread.
  requestsListener_ = Firebase().At(Neighbours::InboxPath(OwnId())).OnValueChanged(OnMainThread(hear));
}

// Each event brings the whole inbox, so the map is rebuilt and not merged: if A and B had written
// and only B's message is left, A's entry disappears.
void PublicDataHandler::OnRequestsUpdate(const cloud::Snapshot& inbox) {
  const std::string text = inbox.RawJson();
  Log::Info("Requests Updated! : {}", text);
  requestsData.clear();
  for (const cloud::Snapshot& message : inbox.Children()) {
    // A message that is not text gets no entry, though it still counts in the length below.
    if (const auto content = message.AsText()) requestsData[message.Key()] = *content;
  }
  lastRequestsDataFetchedLen = inbox.Exists() ? static_cast<int>(text.size()) : 0;
  // Map and length are both renewed before the button and the listeners are told, so neither can
  // meet the old inbox.
  Core::Instance().notificationsManager->UpdateNotification(NotificationID::SocialButton);
  OnRequestsUpdated();
}

void PublicDataHandler::ShowNeighborLimitReachedInfo() const {
  ShowLimitInfo(fmt::format(
      "You already reached limit of {0} neighbors! You need to remove a neighbor first before adding a new one.",
      Constants::NEIGHBORS_LIMIT));
}

void PublicDataHandler::ShowFriendNeighborLimitReachedInfo() const {
  ShowLimitInfo(
      fmt::format("Your friend already reached limit of {0} neighbors! Your friend needs to remove a neighbor "
                  "first before they can add you as neighbor.",
                  Constants::NEIGHBORS_LIMIT));
}

}  // namespace yumblet

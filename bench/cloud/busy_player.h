#pragma once

#include "cloud/service/layout.h"
#include "support/cloud/cloud_fixture.h"

namespace yumblet::cloud {

// What the game asks of the cloud for a player who is well into it, on a device that is signed in.
class BusyPlayer {
 public:
  explicit BusyPlayer(Device& device) : device_(device), id_(device.Id()) {}

  const std::string& Id() const { return id_; }

  // Stores the player, and sets up the game's three listeners.
  Task<> Arrive() {
    const auto ignore = [](const ListenerEvent&) {};
    listeners_.push_back(device_.Own().Child("lastConnection").OnValueChanged(ignore));
    listeners_.push_back(device_.Own(kPlayerPublicWrite).Child(kInbox).OnValueChanged(ignore));
    listeners_.push_back(device_.Own(kPlayerPublicWrite).Child(kGardenLog).OnChildAdded(ignore));

    Json monsters;
    for (int index = 0; index < 25; ++index) monsters[fmt::format("m{}", index)] = {{"lvl", 3}, {"exp", 12}};
    Json economy = {{"shards", {1, 2, 3, 4, 5}}};
    for (int index = 0; index < 24; ++index) economy[fmt::format("balanceNumber{}", index)] = index * 1000;
    const Json slotIds = std::vector<std::string>(6, id_);
    return device_.At("").Update(
        {{PathOf(kPlayers), {{"playerName", "Rodozaz1"}, {"playerLevel", 9}}},
         {PathOf(kPlayerPrivate), economy},
         {PathOf(kPlayerPublicRead),
          {{"monsters", monsters}, {"monstersInGardenIds", slotIds}, {"monstersInGardenNextIds", slotIds}}}});
  }

  // A monster is fed: two balances, the monster, its cooldown, the experience and the data version.
  Task<> Save() {
    ++saves_;
    return device_.At("").Update(
        {{PathOf(kPlayers, "dataVersion"), 1'700'000'000'000 + saves_},
         {PathOf(kPlayers, "totalExp"), saves_},
         {PathOf(kPlayerPrivate, "gold"), saves_},
         {PathOf(kPlayerPrivate, "experience"), saves_},
         {PathOf(kPlayerPublicRead, "monsters/m3"), {{"lvl", 3}, {"exp", saves_}}},
         {PathOf(kPlayerPublicRead, "cooldowns/c0"), {{"startDate", saves_}, {"duration", 5}}}});
  }

  void StopListening() { listeners_.clear(); }

 private:
  std::string PathOf(const char* top, const char* key = "") const { return fmt::format("{}/{}/{}", top, id_, key); }

  Device& device_;
  std::string id_;
  std::vector<Subscription> listeners_;
  int64_t saves_ = 0;
};

}  // namespace yumblet::cloud

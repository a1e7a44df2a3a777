#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/task.h"
#include "game/player/garden_log_data.h"

namespace yumblet {

// Follows one garden's log in the cloud for as long as it lives: first what is there, then every new entry. Entries
// that make no sense are skipped.
class GardenLogFeed {
 public:
  // Called on the main thread with entries in their order. `isNews` is false for those of the first read.
  using Receiver = std::function<void(const std::vector<GardenLogData>& entries, bool isNews)>;

  // The paths of a garden's log and of one entry in it.
  static std::string PathOf(const std::string& ownerId);
  static std::string PathOf(const std::string& ownerId, int64_t timestamp);

  // Begins with the entries that are later than `after`.
  GardenLogFeed(std::string ownerId, bool isVisited, int64_t after, Receiver receiver);

  const std::string& OwnerId() const;
  // Ends when the receiver has had the first read.
  AnyTask FirstRead() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace yumblet

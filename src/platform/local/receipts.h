#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace yumblet::platform {

struct Receipt {
  std::string productId;
  DateTime date;
};

// The purchases that the game has yet to confirm, kept in a file.
class Receipts {
 public:
  explicit Receipts(std::filesystem::path file);

  // Oldest first.
  const std::vector<Receipt>& Pending() const { return pending_; }
  // The date is later than every earlier receipt's, even if the clock stood still or was set back. Gives nothing, and
  // keeps nothing, when the receipt cannot be put on the disk.
  std::optional<Receipt> Add(const std::string& productId, DateTime now);
  void Remove(DateTime date);

 private:
  bool Save() const;

  std::filesystem::path file_;
  std::vector<Receipt> pending_;
  DateTime lastDate_;
};

}  // namespace yumblet::platform

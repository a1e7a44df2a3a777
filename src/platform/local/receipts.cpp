/*
 * Keeps the pending receipts in memory and writes them all to a JSON file after each change. The
 * last date is stored beside them, so dates go on rising across restarts even when nothing is
 * pending.
 */
#include "platform/local/receipts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/local/json_file.h"

namespace yumblet::platform {
namespace {

DateTime ReadDate(const Json& ticks) {
  const DateTime date{ticks.get<int64_t>()};
  if (!date.IsValid()) throw std::out_of_range("not a date");
  return date;
}

}  // namespace

Receipts::Receipts(std::filesystem::path file) : file_(std::move(file)) {
  ReadJsonFile(file_, [this](const Json& content) {
    lastDate_ = ReadDate(content.at("lastDate"));
    for (const Json& entry : content.at("pending")) pending_.push_back({entry.at("id"), ReadDate(entry.at("date"))});
  });
}

std::optional<Receipt> Receipts::Add(const std::string& productId, DateTime now) {
  // If the clock reads earlier than the last date, the new date is the last one plus the smallest
  // step.
  lastDate_ = std::max(now, lastDate_ + TimeSpan(1));
  pending_.push_back({productId, lastDate_});
  if (Save()) return pending_.back();
  // Only the receipt is taken back. The raised lastDate_ may stay, as the next date need only be
  // later.
  pending_.pop_back();
  return std::nullopt;
}

void Receipts::Remove(DateTime date) {
  // Add gives no date twice, so the date alone picks out a receipt.
  if (std::erase_if(pending_, [date](const Receipt& receipt) { return receipt.date == date; }) > 0) Save();
}

bool Receipts::Save() const {
  Json pending = Json::array();
  for (const Receipt& receipt : pending_) pending.push_back({{"id", receipt.productId}, {"date", receipt.date.ticks}});
  return WriteJsonFile(file_, {{"lastDate", lastDate_.ticks}, {"pending", pending}});
}

}  // namespace yumblet::platform

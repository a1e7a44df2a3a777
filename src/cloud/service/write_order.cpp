/*
 * Decides from a stored record of runs whether a numbered write is new, a repeat or overtaken. The
 * constructor reads the run's state, IsNew judges by it, and Record builds the next state from it,
 * so Record must follow an IsNew that returned true.
 */
#include "cloud/service/write_order.h"

#include <algorithm>
#include <limits>

#include "cloud/error.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"

namespace yumblet::cloud {
namespace {

constexpr uint64_t kRememberedWrites = std::numeric_limits<uint64_t>::digits;
constexpr size_t kRememberedRuns = 2 * WriteStamp::kMaxRuns;
// The last number of a run that another has followed, which overtakes whatever is left of it.
constexpr uint64_t kEnded = std::numeric_limits<uint64_t>::max();

}  // namespace

DocumentKey WriteOrder::KeyOf(const std::string& token) { return {kWriteOrders, HashToken(token)}; }

WriteOrder::WriteOrder(Documents& documents, const std::string& token, const WriteStamp& stamp)
    : documents_(documents), key_(KeyOf(token)), stamp_(stamp) {
  // A run without an entry keeps the zeros, so its numbers have to start at 1.
  for (const Json& run : documents_.Get(key_)) {
    if (run.at(0) != stamp_.runs.back()) continue;
    last_ = run.at(1);
    applied_ = run.at(2);
  }
}

bool WriteOrder::IsNew() const {
  if (stamp_.number > last_) return true;
  const uint64_t age = last_ - stamp_.number;
  // The age is checked first because shifting by 64 or more is undefined.
  if (age < kRememberedWrites && (applied_ >> age & 1) != 0) return false;
  throw Refusal(kUnavailable, "A later save has overtaken this one");
}

void WriteOrder::Record() {
  Json runs = Json::array();
  for (const Json& run : documents_.Get(key_)) {
    if (std::ranges::count(stamp_.runs, run.at(0).get<std::string>()) == 0) runs.push_back(run);
  }
  for (const std::string& run : stamp_.runs) runs.push_back({run, kEnded, 0});
  const uint64_t step = stamp_.number - last_;
  // With 5 and 4 applied (binary 11), recording 8 shifts by 3 and gives 11001. After that 4 is a
  // repeat, while 7 is refused.
  runs.back() = {stamp_.runs.back(), stamp_.number, (step < kRememberedWrites ? applied_ << step : 0) | 1};
  while (runs.size() > kRememberedRuns) runs.erase(0);
  documents_.Put(key_, std::move(runs));
}

}  // namespace yumblet::cloud

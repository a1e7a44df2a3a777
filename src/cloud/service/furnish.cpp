/*
 * Seeds a store with its first records: a read transaction finds out whether anything is due, and
 * a write transaction follows only if so.
 */
#include "cloud/service/furnish.h"

#include "base/build_info.h"
#include "cloud/service/documents.h"
#include "cloud/service/layout.h"

namespace yumblet::cloud {
namespace {

const DocumentKey kVersionKey = {kNewestVersion, ""};
const DocumentKey kAlienKey = {kPlayerPublicRead, "_alien"};

// The three slots of the first stage hold weak common monsters: Shy Plant, Cactoos and Skull Mask.
constexpr char kAlienGarden[] = R"({
  "monstersInGarden": [3, 1, 0, -1, -1, -1],
  "monstersInGardenIds": ["alien0", "alien1", "alien2", "alien3", "alien4", "alien5"],
  "machinesLevel": [0, 0, 0],
  "monstersInHome": [3, 1, 0, -1, -1],
  "monsters": {"m0": {"lvl": 1, "exp": 1}, "m1": {"lvl": 1, "exp": 1}, "m3": {"lvl": 1, "exp": 1}}
})";

}  // namespace

void Furnish(Store& store, const std::optional<std::string>& newestVersion) {
  bool isNew = false;
  // The neighbour stands for the whole: if it is present and no version was given, the store is
  // left as it is, even without a version text.
  store.Transact(Access::Read, [&](Transaction& transaction) { isNew = !transaction.Get(kAlienKey); });
  if (!isNew && !newestVersion) return;

  store.Transact(Access::Write, [&](Transaction& transaction) {
    Documents documents(transaction);
    if (newestVersion || !transaction.Get(kVersionKey)) {
      documents.Put(kVersionKey, newestVersion.value_or(std::string(Version())));
    }
    // Looked up again, since another service on the same store may have added it between the two
    // transactions.
    if (!transaction.Get(kAlienKey)) documents.Put(kAlienKey, Json::parse(kAlienGarden));
  });
}

}  // namespace yumblet::cloud

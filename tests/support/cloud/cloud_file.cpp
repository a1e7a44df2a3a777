/*
 * Reads and writes documents straight in the store, each call in one transaction. For a write, the
 * path is split into the document that holds it and the place inside that document. Both
 * constructors end in the one that furnishes the store, so that has happened before the first
 * call.
 */
#include "support/cloud/cloud_file.h"

#include <limits>

#include "cloud/service/documents.h"
#include "cloud/service/furnish.h"
#include "cloud/service/layout.h"
#include "cloud/store/sqlite_store.h"
#include "cloud/tree.h"

namespace yumblet::cloud {

CloudFile::CloudFile(const std::filesystem::path& file) : CloudFile(OpenSqliteStore(file)) {}

CloudFile::CloudFile(std::unique_ptr<Store> store) : store_(std::move(store)) { Furnish(*store_); }

CloudFile::~CloudFile() = default;

Json CloudFile::Read(std::string_view pathText) const {
  const Path path = ParsePath(pathText);
  if (path.size() == 1 && path[0] != kPlayers && path[0] != kNewestVersion) {
    throw std::invalid_argument("Only the players can be read whole");
  }
  // Reading all players raises the limit to the largest int; other paths keep the default
  // selection.
  const Selection all = path == Path{kPlayers} ? Selection{.last = std::numeric_limits<int>::max()} : Selection();
  Json value;
  store_->Transact(Access::Read, [&](Transaction& transaction) { value = *Documents(transaction).Read(path, all)(); });
  return value;
}

void CloudFile::Write(std::string_view pathText, const Json& value) const {
  const Path path = ParsePath(pathText);
  if (path.size() == 1 && path[0] != kNewestVersion) throw std::invalid_argument("Write one player at a time");
  store_->Transact(Access::Write, [&](Transaction& transaction) {
    Documents documents(transaction);
    // Put takes a whole document, so the current one is fetched, changed at the one place and put
    // back, all in the same transaction.
    Json document = documents.Get(DocumentOf(path));
    PlaceAt(document, PathInDocument(path), value);
    documents.Put(DocumentOf(path), std::move(document));
  });
}

void CloudFile::AddAccount(std::string_view userId) const {
  store_->Transact(Access::Write, [&](Transaction& transaction) {
    const DocumentKey key = {kAccounts, std::string(userId)};
    // An account that exists already is left as it is.
    if (!transaction.Get(key)) Documents(transaction).Put(key, {{"created", 0}});
  });
}

}  // namespace yumblet::cloud
